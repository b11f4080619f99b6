/*
 * Builds the message from the action, the quoted path and strerror's text, and keeps the path and
 * error number.
 */
#include "platform/FileError.h"

#include <cstring>

namespace Platform {

FileError::FileError(const std::string& action, const std::string& path, int errorNumber)
    : std::runtime_error(action + " \"" + path + "\": " + std::strerror(errorNumber)),
      path_(path),
      errorNumber_(errorNumber) {}

}  // namespace Platform
