// Keeps the GL driver loaded under AddressSanitizer (see sanitizer_hooks.cpp).
#pragma once

void PinGlDriverForLeakCheck();
