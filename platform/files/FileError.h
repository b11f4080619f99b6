#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// A failed file or folder operation. The message names the file and the system's reason, so it
// can be shown to the user as it stands. The error number is errno, or GetLastError() on Windows.
class FileError : public std::runtime_error {
  public:
    FileError(const std::string& action, const std::string& path, int errorNumber);
    // A failure of the program's own finding rather than the system's; its error number is 0.
    FileError(const std::string& action, const std::string& path, const std::string& reason);

    const std::string& Path() const { return path_; }
    int ErrorNumber() const { return errorNumber_; }
    // True when the file, or a folder its path needs, does not exist.
    bool NotFound() const;

  private:
    std::string path_;
    int errorNumber_;
};

}  // namespace Platform
