/*
 * Returns the version macros as they stood when the library itself was compiled.
 */
#include <mojitally/Version.h>

namespace mojitally {

int Version() noexcept {
    return MOJITALLY_VERSION;
}

const char* VersionString() noexcept {
    return MOJITALLY_VERSION_STRING;
}

}  // namespace mojitally
