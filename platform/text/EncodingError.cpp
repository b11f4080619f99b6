/*
 * Builds exception messages for text that is not valid Unicode at an offset, or for a named file
 * that is not valid UTF-8 at a byte.
 */
#include <mojitally/EncodingError.h>

namespace mojitally {

EncodingError::EncodingError(size_t offset)
    : std::runtime_error("Text is not valid Unicode at offset " + std::to_string(offset)),
      offset_(offset) {}

EncodingError::EncodingError(const std::string& path, size_t offset)
    : std::runtime_error("File \"" + path + "\" is not valid UTF-8 at byte " +
                         std::to_string(offset)),
      path_(path),
      offset_(offset) {}

}  // namespace mojitally
