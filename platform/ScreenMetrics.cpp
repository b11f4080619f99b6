/*
 * Reads the desktop's logical pixels per inch from the X server on a connection of its own, which
 * DisplayPtr closes on every return. It uses Xft.dpi from the server's resource string when that
 * parses, and otherwise the core screen's pixel width over its width in millimetres. RandR gives
 * only the number of monitors, and each monitor gets the screen's one value.
 */
#include "platform/ScreenMetrics.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/extensions/Xrandr.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

namespace Platform {
namespace {

constexpr int32_t DefaultPixelsPerInch = 96;
// Values outside this range are typing errors in a resource file, not a display.
constexpr double LowestDpiSetting = 1, HighestDpiSetting = 10000;

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

std::optional<int32_t> ParseDpiSetting(std::string_view text) {
    double value = 0;
    // The whole text must parse, so "96dpi" is rejected; "96.5" rounds half away from zero to 97.
    // The negated range test also rejects NaN.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!(value >= LowestDpiSetting && value <= HighestDpiSetting)) return std::nullopt;
    return static_cast<int32_t>(std::lround(value));
}

// Xft.dpi from the resource database the desktop loaded into the server, as toolkits read it.
std::optional<int32_t> DesktopDpiSetting(Display* display) {
    const char* resources = XResourceManagerString(display);
    if (resources == nullptr) return std::nullopt;
    // XrmInitialize must come before the Xrm calls that follow.
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (database == nullptr) return std::nullopt;
    char* type = nullptr;
    XrmValue value{};
    std::optional<int32_t> dpi;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr != nullptr) {
        // value.addr points into the database, so it is parsed before XrmDestroyDatabase frees
        // that memory.
        dpi = ParseDpiSetting(value.addr);
    }
    XrmDestroyDatabase(database);
    return dpi;
}

int32_t CoreScreenDpi(Display* display) {
    int screen = DefaultScreen(display);
    int millimetres = DisplayWidthMM(display, screen);
    if (millimetres <= 0) return DefaultPixelsPerInch;
    // Example: 1920 pixels over 508 mm gives 1920 * 25.4 / 508 = 96.
    return static_cast<int32_t>(std::lround(DisplayWidth(display, screen) * 25.4 / millimetres));
}

// A server without RandR 1.5 cannot list monitors; its screen is then its one monitor.
int MonitorCount(Display* display) {
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase) ||
        !XRRQueryVersion(display, &major, &minor) || major * 100 + minor < 105) {
        return 1;
    }
    int count = 0;
    XRRMonitorInfo* monitors =
        XRRGetMonitors(display, RootWindow(display, DefaultScreen(display)), True, &count);
    // Only the count is used, so the monitor list is freed at once.
    if (monitors != nullptr) XRRFreeMonitors(monitors);
    return count > 0 ? count : 1;
}

}  // namespace

ScreenMetrics ReadScreenMetrics() {
    DisplayPtr display(XOpenDisplay(nullptr));
    // Without a display, the defaults give 96 pixels per inch and an empty monitor list.
    if (!display) return {};
    ScreenMetrics metrics;
    // value_or takes an evaluated argument, so the core screen is asked even when Xft.dpi is set.
    metrics.PixelsPerInch = DesktopDpiSetting(display.get()).value_or(CoreScreenDpi(display.get()));
    metrics.MonitorPixelsPerInch.assign(MonitorCount(display.get()), metrics.PixelsPerInch);
    return metrics;
}

}  // namespace Platform
