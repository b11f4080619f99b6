/*
 * Reads a whole file and decodes it as strict UTF-8 into UTF-16, dropping a leading byte-order
 * mark; an error offset counts in bytes from the file's start, mark included.
 */
#include "platform/files/Utf8File.h"

#include "platform/os/OsServices.h"
#include "platform/text/Utf.h"

namespace mojitally::Platform {

std::u16string ReadUtf8File(const std::u16string& path) {
    std::string bytes = ReadWholeFile(path);
    std::string_view text = bytes;
    const size_t mark = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    text.remove_prefix(mark);
    std::u16string decoded;
    if (const size_t at = AppendStrictUtf16(text, decoded); at != AllValid) {
        throw EncodingError(NativePath(path), mark + at);
    }
    return decoded;
}

}  // namespace mojitally::Platform
