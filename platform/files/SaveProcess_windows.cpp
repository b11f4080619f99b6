#include "platform/files/SettingsSaver.h"

namespace mojitally::Platform {

// Windows has no fork: a thread does the saves there.
std::unique_ptr<SaveChannel> detail::SaveProcessChannel() {
    return nullptr;
}

}  // namespace mojitally::Platform
