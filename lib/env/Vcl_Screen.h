#pragma once

#include <cstdint>

#include "platform/os/Export.h"

// The pixels per inch that the platform's screen object reports.
namespace Vcl_Screen {

// The screen object connects to the display at start and lets go at the end; outside that
// time each call connects on its own.
MOJITALLY_API void InitializeModule();
MOJITALLY_API void FinalizeModule();

MOJITALLY_API int32_t ScreenPixelsPerInch();
MOJITALLY_API int32_t MonitorCount();
// 96 for a monitor that does not exist.
MOJITALLY_API int32_t MonitorPixelsPerInch(int32_t Index);

}  // namespace Vcl_Screen
