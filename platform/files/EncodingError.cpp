/*
 * Gives the message that names the file whose bytes are not valid UTF-8.
 */
#include "platform/files/EncodingError.h"

namespace Platform {

EncodingError::EncodingError(const std::string& path)
    : std::runtime_error("File \"" + path + "\" is not valid UTF-8"), path_(path) {}

}  // namespace Platform
