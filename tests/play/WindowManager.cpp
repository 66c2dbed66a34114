/*
 * Sends one client message over an X connection opened for that request alone.
 */
#include "play/WindowManager.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace torvane::WindowManager {

void Close(uint64_t window) {
    Display* const display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("there is no display to send the close request to");
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes Xlib take the data as longs: the protocol first, then the time.
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    request.xclient.data.l[1] = CurrentTime;
    // With no event mask, the server delivers to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &request);
    // Closing the connection sends what is waiting in it.
    XCloseDisplay(display);
}

}  // namespace torvane::WindowManager
