#include "platform/files/SettingsSaver.h"

namespace Platform {

// Windows has no fork: a thread does the saves there.
std::unique_ptr<SaveChannel> detail::SaveProcessChannel() {
    return nullptr;
}

}  // namespace Platform
