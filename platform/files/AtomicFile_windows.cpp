#include <windows.h>

#include <string>

#include "platform/files/AtomicFile.h"
#include "platform/os/FileError.h"
#include "platform/os/OsServices.h"
#include "platform/text/WideText.h"

namespace Platform {
namespace {

using detail::Wide;

// GetLastError() as it stands, for a failure.
struct SystemError {
    DWORD number;
};

[[noreturn]] void ThrowLastError() {
    throw SystemError{GetLastError()};
}

// The folder part of `path` with its trailing delimiter; empty for a bare name.
std::u16string FolderOf(const std::u16string& path) {
    size_t last = path.find_last_of(u"\\/:");
    return last == std::u16string::npos ? std::u16string() : path.substr(0, last + 1);
}

// The read-only attribute binds here as it does for every other program, even for one that may
// change it, and a folder in the file's place is refused as opening it for writing would be.
// Returns the attributes the new contents keep: the old file's, or none for a new file.
DWORD AttributesToKeep(const std::u16string& path) {
    DWORD attributes = GetFileAttributesW(Wide(path));
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) return FILE_ATTRIBUTE_NORMAL;
        throw SystemError{error};
    }
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) {
        throw SystemError{ERROR_ACCESS_DENIED};
    }
    return attributes;
}

// Another program holds the file open without letting it be deleted, which keeps it from being
// replaced; Windows then reports only that access was denied.
bool HeldOpenAgainstReplacement(const std::u16string& path) {
    HANDLE probe =
        CreateFileW(Wide(path), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

// A temporary file beside the target, removed again unless it took the target's place.
class TempFile {
  public:
    explicit TempFile(const std::u16string& target) {
        const std::u16string prefix =
            FolderOf(target) + u".tmp-" + target.substr(FolderOf(target).size()) + u"-";
        for (unsigned attempt = 0;; ++attempt) {
            std::string suffix = std::to_string(GetCurrentProcessId()) + "-" +
                                 std::to_string(GetTickCount64() + attempt);
            path_ = prefix + std::u16string(suffix.begin(), suffix.end());
            handle_ = CreateFileW(Wide(path_), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle_ != INVALID_HANDLE_VALUE) return;
            if (GetLastError() != ERROR_FILE_EXISTS || attempt == 100) ThrowLastError();
        }
    }
    ~TempFile() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
        if (!moved_) DeleteFileW(Wide(path_));
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            DWORD count = 0;
            DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1 << 30));
            if (!WriteFile(handle_, bytes.data(), chunk, &count, nullptr)) ThrowLastError();
            bytes.remove_prefix(count);
        }
    }

    // ReplaceFileW would keep the old file's attributes by itself, but Wine's neither keeps them
    // nor cleans up after a failure; a move behaves the same everywhere.
    bool Commit(const std::u16string& target, DWORD attributes,
                const std::function<bool()>& unchanged) {
        if (!FlushFileBuffers(handle_)) ThrowLastError();
        HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        if (!CloseHandle(handle)) ThrowLastError();
        if (!SetFileAttributesW(Wide(path_), attributes)) ThrowLastError();
        if (!unchanged()) return false;
        if (!MoveFileExW(Wide(path_), Wide(target),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            DWORD error = GetLastError();
            // Named as what it is: the system's text then says another program uses the file.
            if (HeldOpenAgainstReplacement(target)) error = ERROR_SHARING_VIOLATION;
            throw SystemError{error};
        }
        moved_ = true;
        return true;
    }

  private:
    std::u16string path_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    bool moved_ = false;
};

}  // namespace

void WriteFileAtomically(const std::u16string& path, std::string_view bytes) {
    ReplaceFileIfUnchanged(path, bytes, [] { return true; });
}

bool ReplaceFileIfUnchanged(const std::u16string& path, std::string_view bytes,
                            const std::function<bool()>& unchanged) {
    try {
        const DWORD attributes = AttributesToKeep(path);
        TempFile temp(path);
        temp.Write(bytes);
        return temp.Commit(path, attributes, unchanged);
    } catch (const SystemError& error) {
        throw FileError(FileAction::Write, NativePath(path), static_cast<int>(error.number));
    }
}

}  // namespace Platform
