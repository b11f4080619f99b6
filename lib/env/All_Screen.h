#pragma once

#include <cstdint>

// Pixels per inch of the display, now and as they were when the modules started.
namespace All_Screen {

// Records StartMonitorDpi, then StartScreenDpi.
void InitializeModule();
void FinalizeModule();

int32_t ScreenDpi();
int32_t MonitorDpi(int32_t Index);

// 96 until the module starts; later changes of the display are not picked up.
extern const int32_t& StartScreenDpi;
extern const int32_t& StartMonitorDpi;

}  // namespace All_Screen
