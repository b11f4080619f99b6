#pragma once

#include <string>
#include <string_view>

#include "platform/os/PosixFile.h"

namespace mojitally::Platform::detail {

// The folder part of a path; "." for a bare name.
std::string FolderOf(const std::string& path);

// A new file beside `target`, named ".tmp-NAME-XXXXXX" with NAME the target's name cut to what
// the folder's name limit leaves room for, and removed again unless it was handed on. Making one
// also removes files of that same pattern that a save stopped by a crash or a kill left behind,
// once they are a minute old: a younger one may belong to a save of another copy of the program
// going on this moment. Throws CannotCreate with errno when there can be no such file.
class TempFile {
  public:
    struct CannotCreate {
        int number;
        // The folder does not let the user add a file.
        bool FolderRefuses() const;
    };

    explicit TempFile(const std::string& target);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& Path() const { return path_; }
    int Fd() const { return fd_.Get(); }
    // Writes all of `bytes`, flushes them to disk and closes the file; errno on failure.
    int WriteAndClose(std::string_view bytes);
    // From now on the name is someone else's: the destructor leaves it.
    void HandOver() { handedOver_ = true; }

  private:
    std::string path_;
    UniqueFd fd_;
    bool handedOver_ = false;
};

}  // namespace mojitally::Platform::detail
