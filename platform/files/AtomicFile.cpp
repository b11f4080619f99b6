#include "platform/files/AtomicFile.h"

namespace mojitally::Platform {

void WriteFileAtomically(const std::u16string& path, std::string_view bytes) {
    detail::SaveFile(path, bytes, nullptr);
}

bool ReplaceFileIfUnchanged(const std::u16string& path, std::string_view bytes,
                            const ExpectedContents& expected) {
    return detail::SaveFile(path, bytes, &expected);
}

}  // namespace mojitally::Platform
