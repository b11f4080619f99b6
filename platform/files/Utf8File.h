#pragma once

#include <string>

#include <mojitally/EncodingError.h>

namespace mojitally::Platform {

// The whole file decoded as strict UTF-8, a leading byte-order mark dropped. Throws FileError
// when the file cannot be read and EncodingError when it is not valid UTF-8.
std::u16string ReadUtf8File(const std::u16string& path);

}  // namespace mojitally::Platform
