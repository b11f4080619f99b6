#pragma once

#include <cstdint>

#include <mojitally/Export.h>

// The pixels per inch that the platform's screen object reports.
namespace mojitally::Vcl_Screen {

// The screen object connects to the display at start and lets go at the end; outside that
// time each call connects on its own.
MOJITALLY_API void InitializeModule();
MOJITALLY_API void FinalizeModule();

[[nodiscard]] MOJITALLY_API int32_t ScreenPixelsPerInch();
[[nodiscard]] MOJITALLY_API int32_t MonitorCount();
// 96 for a monitor that does not exist.
[[nodiscard]] MOJITALLY_API int32_t MonitorPixelsPerInch(int32_t Index);

}  // namespace mojitally::Vcl_Screen
