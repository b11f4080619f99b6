/*
 * Reads the pixels per inch of the screen and of each monitor from Vcl_Screen, and keeps the
 * values found at start.
 */
#include <mojitally/All_Screen.h>

#include <mojitally/Vcl_Screen.h>

namespace mojitally::All_Screen {
namespace {
int32_t startScreenDpi = 96;
int32_t startMonitorDpi = 96;
}  // namespace

const int32_t& StartScreenDpi = startScreenDpi;
const int32_t& StartMonitorDpi = startMonitorDpi;

int32_t ScreenDpi() {
    return Vcl_Screen::ScreenPixelsPerInch();
}
int32_t MonitorDpi(int32_t Index) {
    return Vcl_Screen::MonitorPixelsPerInch(Index);
}

void InitializeModule() {
    // If monitor 0 does not exist, StartMonitorDpi stays at 96.
    startMonitorDpi = MonitorDpi(0);
    startScreenDpi = ScreenDpi();
}

void FinalizeModule() {}

}  // namespace mojitally::All_Screen
