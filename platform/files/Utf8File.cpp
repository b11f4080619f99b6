#include "platform/files/Utf8File.h"

#include "platform/os/OsServices.h"
#include "platform/text/Utf.h"

namespace Platform {

std::u16string ReadUtf8File(const std::u16string& path) {
    std::string bytes = ReadWholeFile(path);
    std::string_view text = bytes;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::optional<std::u16string> decoded = DecodeUtf8(text);
    if (!decoded) throw EncodingError(NativePath(path));
    return std::move(*decoded);
}

}  // namespace Platform
