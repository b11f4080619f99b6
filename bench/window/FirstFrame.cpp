// Starts a program and reports, in milliseconds from the start, when its first top-level window
// was mapped and when that window first showed what it should: the first change to its pixels
// after the map at which every probe given holds (without probes, the first change at all).
//
// Usage: first_frame [--probe X,Y,W,H:RRGGBB | X,Y,W,H!RRGGBB]... -- program [arguments...]
//   ":" holds when some pixel of the rectangle has the colour, "!" when some pixel has another.
// Prints "mapped <ms> painted <ms>" and leaves the program running; its process id goes to
// standard error as "pid <n>".
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Probe {
    int X, Y, Width, Height;
    unsigned long Colour;
    bool Differs;  // "!": some pixel differs from Colour; ":": some pixel equals it
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

bool ParseProbe(const char* text, Probe& probe) {
    char kind = 0;
    int used = 0;
    if (std::sscanf(text, "%d,%d,%d,%d%c%lx%n", &probe.X, &probe.Y, &probe.Width, &probe.Height,
                    &kind, &probe.Colour, &used) != 6 ||
        text[used] != '\0' || (kind != ':' && kind != '!')) {
        return false;
    }
    probe.Differs = kind == '!';
    return probe.Width > 0 && probe.Height > 0;
}

bool Holds(XImage* image, const Probe& probe) {
    for (int y = probe.Y; y < probe.Y + probe.Height; ++y) {
        for (int x = probe.X; x < probe.X + probe.Width; ++x) {
            const bool same = (XGetPixel(image, x, y) & 0xFFFFFF) == probe.Colour;
            if (same != probe.Differs) return true;
        }
    }
    return false;
}

bool AllHold(Display* display, Window window, const std::vector<Probe>& probes) {
    if (probes.empty()) return true;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return false;
    bool all = true;
    for (const Probe& probe : probes) {
        const bool inside = probe.X + probe.Width <= attributes.width &&
                            probe.Y + probe.Height <= attributes.height;
        if (!inside || !Holds(image, probe)) all = false;
    }
    XDestroyImage(image);
    return all;
}

// Windows may vanish between an event and a request about them; that is no error here.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

pid_t Start(char** command) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    return pid;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Probe> probes;
    int next = 1;
    for (; next < argc && std::strcmp(argv[next], "--") != 0; ++next) {
        Probe probe{};
        if (std::strcmp(argv[next], "--probe") != 0 || next + 1 >= argc ||
            !ParseProbe(argv[++next], probe)) {
            std::fprintf(stderr, "usage: first_frame [--probe X,Y,W,H:RRGGBB]... -- program\n");
            return 2;
        }
        probes.push_back(probe);
    }
    if (next + 1 >= argc) return 2;

    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_frame: no display with the DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = Start(argv + next + 1);
    std::fprintf(stderr, "pid %d\n", int(pid));

    Window shown = 0;
    double mapped = 0;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            // Before the map, so that no paint after it goes unseen.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && !shown && !event.xmap.override_redirect) {
            mapped = MillisecondsSince(start);
            shown = event.xmap.window;
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(display, damage.damage, None, None);
            if (shown && damage.drawable == shown && AllHold(display, shown, probes)) break;
        }
    }
    std::printf("mapped %.1f painted %.1f\n", mapped, MillisecondsSince(start));
    return 0;
}
