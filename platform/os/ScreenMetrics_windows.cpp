#include <windows.h>
// After windows.h, which it needs.
#include <shellscalingapi.h>

#include "platform/os/ScreenMetrics.h"

namespace mojitally::Platform {
namespace {

// GetDpiForMonitor exists from Windows 8.1 on; before that every monitor has the system's value.
using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, MONITOR_DPI_TYPE, UINT*, UINT*);

GetDpiForMonitorFunction LoadGetDpiForMonitor() {
    HMODULE shcore = LoadLibraryW(L"shcore.dll");
    FARPROC address = shcore ? GetProcAddress(shcore, "GetDpiForMonitor") : nullptr;
    return reinterpret_cast<GetDpiForMonitorFunction>(reinterpret_cast<void*>(address));
}

int32_t MonitorDpi(HMONITOR monitor, int32_t systemDpi) {
    static const GetDpiForMonitorFunction getDpiForMonitor = LoadGetDpiForMonitor();
    UINT x = 0, y = 0;
    if (!getDpiForMonitor || FAILED(getDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y))) {
        return systemDpi;
    }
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
