// close-window WINDOW: asks a window to close, as the close button of a window manager does.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

// Exits with 2 for wrong usage and with 1 when there is no display or the send fails.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s WINDOW\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "No display\n");
        return 1;
    }
    // Base 0 takes both decimal and 0x notation.
    const Window window = std::strtoul(argv[1], nullptr, 0);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // The window's own program receives this request and decides how to close.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
    // Closing also flushes the queued event; without it the message might never leave.
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
