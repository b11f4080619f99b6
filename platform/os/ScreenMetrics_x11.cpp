/*
 * Reads the display's logical pixels per inch over X. Read prefers the Xft.dpi resource currently
 * stored on the root window. Without it, Read falls back to the core screen's pixel width over its
 * millimetre width, then copies that one value to every monitor that RandR counts. When
 * XOpenDisplay failed, the display is null, and Read returns the default metrics.
 */
#include "platform/os/ScreenMetrics.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/extensions/Xrandr.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace mojitally::Platform {
namespace {

constexpr int32_t DefaultPixelsPerInch = 96;
// Values outside this range are typing errors in a resource file, not a display.
constexpr double LowestDpiSetting = 1, HighestDpiSetting = 10000;

std::optional<int32_t> ParseDpiSetting(std::string_view text) {
    double value = 0;
    // The number must use the whole text: "96" and "96.0" pass, while "96dpi" and "" fail.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // The negated range test also rejects NaN, which fails every comparison. lround then rounds
    // 95.5 to 96.
    if (!(value >= LowestDpiSetting && value <= HighestDpiSetting)) return std::nullopt;
    return static_cast<int32_t>(std::lround(value));
}

// The resources that the desktop loaded into the server (xrdb), read now rather than the copy
// Xlib took when the connection opened.
std::string ResourceManagerText(Display* display) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    int status =
        XGetWindowProperty(display, RootWindow(display, 0), XA_RESOURCE_MANAGER, 0, 64L * 1024,
                           False, XA_STRING, &type, &format, &count, &remaining, &data);
    std::string text;
    if (status == Success && data != nullptr && format == 8) {
        text.assign(reinterpret_cast<char*>(data), count);
    }
    // Xlib's buffer is freed whenever one came back, even when the format check discarded it.
    if (data != nullptr) XFree(data);
    return text;
}

// Xft.dpi, looked up in the resource database the way desktop toolkits do.
std::optional<int32_t> DesktopDpiSetting(Display* display) {
    std::string resources = ResourceManagerText(display);
    if (resources.empty()) return std::nullopt;
    // XrmInitialize must run before any database is built; repeated calls are harmless.
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources.c_str());
    if (database == nullptr) return std::nullopt;
    char* type = nullptr;
    XrmValue value{};
    std::optional<int32_t> dpi;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr != nullptr) {
        dpi = ParseDpiSetting(value.addr);
    }
    XrmDestroyDatabase(database);
    return dpi;
}

int32_t CoreScreenDpi(Display* display) {
    int screen = DefaultScreen(display);
    int millimetres = DisplayWidthMM(display, screen);
    if (millimetres <= 0) return DefaultPixelsPerInch;
    // Only the width counts: 1920 pixels over 508 mm gives 1920 × 25.4 / 508 = 96. A zero or
    // negative size from the server gives 96 directly.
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
    if (monitors != nullptr) XRRFreeMonitors(monitors);
    return count > 0 ? count : 1;
}

}  // namespace

ScreenConnection::ScreenConnection() : display_(XOpenDisplay(nullptr)) {}

ScreenConnection::~ScreenConnection() {
    if (display_ != nullptr) XCloseDisplay(display_);
}

ScreenMetrics ScreenConnection::Read() const {
    if (display_ == nullptr) return {};
    ScreenMetrics metrics;
    // value_or evaluates CoreScreenDpi even when Xft.dpi is set; the screen size it reads is
    // cached in the connection.
    metrics.PixelsPerInch = DesktopDpiSetting(display_).value_or(CoreScreenDpi(display_));
    metrics.MonitorPixelsPerInch.assign(MonitorCount(display_), metrics.PixelsPerInch);
    return metrics;
}

ScreenMetrics ReadScreenMetrics() {
    return ScreenConnection().Read();
}

}  // namespace mojitally::Platform
