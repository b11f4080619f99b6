#pragma once

#include <mojitally/Export.h>

// The version of the headers: MOJITALLY_VERSION is major * 10000 + minor * 100 + patch, for
// comparisons in the preprocessor. The build reads its own version from here.
#define MOJITALLY_VERSION_MAJOR 2
#define MOJITALLY_VERSION_MINOR 0
#define MOJITALLY_VERSION_PATCH 0
#define MOJITALLY_VERSION \
    (MOJITALLY_VERSION_MAJOR * 10000 + MOJITALLY_VERSION_MINOR * 100 + MOJITALLY_VERSION_PATCH)
#define MOJITALLY_VERSION_STRING "2.0.0"

namespace mojitally {

// The version of the library the program runs with, which may be newer than the headers it was
// built with: MOJITALLY_VERSION and MOJITALLY_VERSION_STRING as that library was built.
[[nodiscard]] MOJITALLY_API int Version() noexcept;
[[nodiscard]] MOJITALLY_API const char* VersionString() noexcept;

}  // namespace mojitally
