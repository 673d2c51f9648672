// Notices when another X client destroys the game's window (rather than asking
// it to close), so the loop can end as for the close button. Without it the
// first drawing into the vanished window raises an X error, whose default
// handler ends the program with status 1.
//
// Also ends the game when its connection to the X server is lost (the client
// killed, as xkill does, or the server gone): Xlib's own handler would call
// exit from inside whatever call found it, and run the exit handlers over a
// game still in the middle of a frame.
#pragma once

struct GLFWwindow;

// Starts watching the window. Installs an X error handler that takes the
// errors of a vanished window or drawable as a sign, and hands every other
// error to the handler it replaced; once the window is gone, the errors of
// releasing what belonged to it are ignored.
void WatchX11Window(GLFWwindow* window);
// True once the watched window no longer exists. Cheap while nothing went
// wrong; asks the X server only after an error pointed at a lost window.
bool X11WindowGone();

// What to do, once, when the connection to the X server is lost: called from
// inside the Xlib call that found it; true when it stored the state. One line
// on stderr then says so, and the program ends at once with status 1, without
// its exit handlers, and without releasing the window or GL on the dead
// connection. Null stores nothing.
void SetX11ConnectionLostAction(bool (*action)());
