#include <windows.h>
// After windows.h, which it needs.
#include <shellscalingapi.h>

#include "platform/os/ScreenMetrics.h"
#include "platform/os/SystemLibrary.h"

namespace mojitally::Platform {
namespace {

// shcore.dll is not among the libraries the program imports, so it comes from the system folder
// alone. A monitor the system cannot answer for keeps the system's value.
int32_t MonitorDpi(HMONITOR monitor, int32_t systemDpi) {
    static auto* const getDpiForMonitor =
        SystemFunction<decltype(GetDpiForMonitor)>("shcore.dll", "GetDpiForMonitor");
    UINT x = 0, y = 0;
    if (FAILED(getDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y))) return systemDpi;
    return static_cast<int32_t>(y);
}

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    auto& metrics = *reinterpret_cast<ScreenMetrics*>(data);
    metrics.MonitorPixelsPerInch.push_back(MonitorDpi(monitor, metrics.PixelsPerInch));
    return TRUE;
}

}  // namespace

// Windows answers without a connection; the X display stays unused.
ScreenConnection::ScreenConnection() : display_(nullptr) {}

ScreenConnection::~ScreenConnection() = default;

ScreenMetrics ScreenConnection::Read() const {
    ScreenMetrics metrics;
    if (HDC screen = GetDC(nullptr)) {
        metrics.PixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&metrics));
    return metrics;
}

ScreenMetrics ReadScreenMetrics() {
    return ScreenConnection().Read();
}

}  // namespace mojitally::Platform
