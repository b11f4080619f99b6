#pragma once

#include <cstdint>

// The pixels per inch that the platform's screen object reports.
namespace Vcl_Screen {

// The screen object connects to the display at start and lets go at the end; outside that
// time each call connects on its own.
void InitializeModule();
void FinalizeModule();

int32_t ScreenPixelsPerInch();
int32_t MonitorCount();
// 96 for a monitor that does not exist.
int32_t MonitorPixelsPerInch(int32_t Index);

}  // namespace Vcl_Screen
