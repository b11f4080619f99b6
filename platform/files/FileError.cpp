/*
 * Builds each error's message from the action, the quoted path and a reason, which is the system's
 * text for the error number or a reason given by the caller.
 */
#include "platform/files/FileError.h"

#include "platform/os/SystemPrimitives.h"

namespace Platform {

FileError::FileError(const std::string& action, const std::string& path, int errorNumber)
    : std::runtime_error(action + " \"" + path + "\": " + detail::SystemErrorText(errorNumber)),
      path_(path),
      errorNumber_(errorNumber) {}

FileError::FileError(const std::string& action, const std::string& path, const std::string& reason)
    : std::runtime_error(action + " \"" + path + "\": " + reason), path_(path), errorNumber_(0) {}

bool FileError::NotFound() const {
    // The platform's own test decides which numbers mean a missing file or folder.
    return detail::IsNotFoundError(errorNumber_);
}

}  // namespace Platform
