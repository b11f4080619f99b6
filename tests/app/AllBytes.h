#pragma once

#include <cstddef>
#include <string>

namespace mojitally::TestSupport {

// Bytes 1 to 255 over and over: control characters, and everything that is not UTF-8.
inline std::string AllBytes(size_t length) {
    std::string bytes(length, '\0');
    for (size_t i = 0; i < length; ++i) bytes[i] = char(1 + i % 255);
    return bytes;
}

}  // namespace mojitally::TestSupport
