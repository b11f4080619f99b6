/*
 * Answers pixels-per-inch queries from the platform's screen metrics. Between InitializeModule and
 * FinalizeModule every query reads through one shared connection; before or after that, each query
 * reads the metrics on its own.
 */
#include <mojitally/Vcl_Screen.h>

#include <cstddef>
#include <memory>

#include "platform/os/ScreenMetrics.h"

namespace mojitally::Vcl_Screen {
namespace {

std::unique_ptr<Platform::ScreenConnection> screen;

Platform::ScreenMetrics Screen() {
    return screen ? screen->Read() : Platform::ReadScreenMetrics();
}

}  // namespace

void InitializeModule() {
    screen = std::make_unique<Platform::ScreenConnection>();
}
void FinalizeModule() {
    screen.reset();
}

int32_t ScreenPixelsPerInch() {
    return Screen().PixelsPerInch;
}

int32_t MonitorCount() {
    return static_cast<int32_t>(Screen().MonitorPixelsPerInch.size());
}

int32_t MonitorPixelsPerInch(int32_t Index) {
    // The metrics are read once, so the bound check and the lookup below see the same monitor
    // list.
    const Platform::ScreenMetrics metrics = Screen();
    const auto& monitors = metrics.MonitorPixelsPerInch;
    if (Index < 0 || static_cast<std::size_t>(Index) >= monitors.size()) return 96;
    return monitors[Index];
}

}  // namespace mojitally::Vcl_Screen
