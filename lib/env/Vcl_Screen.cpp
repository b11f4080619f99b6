#include "lib/env/Vcl_Screen.h"

#include <cstddef>

#include "platform/ScreenMetrics.h"

namespace Vcl_Screen {

void InitializeModule() {}
void FinalizeModule() {}

int32_t ScreenPixelsPerInch() {
    return Platform::ReadScreenMetrics().PixelsPerInch;
}

int32_t MonitorCount() {
    return static_cast<int32_t>(Platform::ReadScreenMetrics().MonitorPixelsPerInch.size());
}

int32_t MonitorPixelsPerInch(int32_t Index) {
    const Platform::ScreenMetrics metrics = Platform::ReadScreenMetrics();
    const auto& monitors = metrics.MonitorPixelsPerInch;
    if (Index < 0 || static_cast<std::size_t>(Index) >= monitors.size()) return 96;
    return monitors[Index];
}

}  // namespace Vcl_Screen
