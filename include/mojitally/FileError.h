#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include <mojitally/Export.h>
#include <mojitally/UserLanguage.h>

namespace mojitally {

// What was being done when a file operation failed.
enum class FileAction { Open, Read, Write, AddFileToFolder };

// A failure the program finds itself, where the system reports none.
enum class FileFault {
    ChangedWhileSaving,
    // A folder, device, pipe or socket where a file's text should be.
    NotARegularFile,
    // Larger than MaxTextFileBytes.
    TooLarge,
    // A symbolic link that another user may have planted (see AtomicFile.h).
    UnsafeLink,
    // The file system reported a write into the file as done, but the file did not hold it when
    // read back: the old contents were put back.
    WriteNotKept,
    // The same, and the old contents did not read back either.
    WriteNotKeptNorRestored,
};

// A failed file or folder operation. The message names the file (or, for AddFileToFolder, the
// folder) and the system's reason, so it can be shown to the user as it stands; what() is in
// English, Message() in the user's language. The error number is errno, or GetLastError() on
// Windows.
class MOJITALLY_API FileError : public std::runtime_error {
  public:
    FileError(FileAction action, const std::string& path, int errorNumber);
    // Its error number is 0.
    FileError(FileAction action, const std::string& path, FileFault fault);

    FileAction Action() const { return action_; }
    const std::string& Path() const { return path_; }
    int ErrorNumber() const { return errorNumber_; }
    // The program's own reason, where it found one.
    std::optional<FileFault> Fault() const { return fault_; }
    // True when the file, or a folder its path needs, does not exist.
    [[nodiscard]] bool NotFound() const;
    // The message in `language`, with the system's reason as the system words it.
    [[nodiscard]] std::u16string Message(Language language) const;

  private:
    FileAction action_;
    std::string path_;
    int errorNumber_;
    std::string systemText_;
    std::optional<FileFault> fault_;
};

}  // namespace mojitally
