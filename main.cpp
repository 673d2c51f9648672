// QUARN: builds the application and hands it to the platform's main loop.
int main() { return 0; }
