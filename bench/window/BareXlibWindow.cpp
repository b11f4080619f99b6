// The floor of start-up for any X program: a 570 x 460 window through Xlib alone.
#include <X11/Xlib.h>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 355, 282, 570, 460, 0,
                            BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "BareXlib");
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    for (XEvent event;;) XNextEvent(display, &event);
}
