#pragma once

#include <cstdint>

#include <mojitally/Export.h>

// Pixels per inch of the display, now and as they were when the modules started.
namespace mojitally::All_Screen {

// Records StartMonitorDpi, then StartScreenDpi.
MOJITALLY_API void InitializeModule();
MOJITALLY_API void FinalizeModule();

[[nodiscard]] MOJITALLY_API int32_t ScreenDpi();
[[nodiscard]] MOJITALLY_API int32_t MonitorDpi(int32_t Index);

// 96 until the module starts; later changes of the display are not picked up.
extern MOJITALLY_API const int32_t& StartScreenDpi;
extern MOJITALLY_API const int32_t& StartMonitorDpi;

}  // namespace mojitally::All_Screen
