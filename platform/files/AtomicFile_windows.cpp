#include <windows.h>
// After windows.h, which it needs.
#include <aclapi.h>

#include <optional>
#include <string>

#include <mojitally/FileError.h>
#include "platform/files/AtomicFile.h"
#include "platform/os/OsServices.h"
#include "platform/text/WideText.h"

namespace mojitally::Platform {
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
std::optional<DWORD> AttributesToKeep(const std::u16string& path) {
    DWORD attributes = GetFileAttributesW(Wide(path));
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) return std::nullopt;
        throw SystemError{error};
    }
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) {
        throw SystemError{ERROR_ACCESS_DENIED};
    }
    return attributes;
}

// A device ("NUL", "COM1") or a named pipe in the file's place is never replaced. The probe asks
// for no access, so it opens even a file another program holds.
bool IsDiskFile(const std::u16string& path) {
    HANDLE probe =
        CreateFileW(Wide(path), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE) return true;  // the save itself reports why
    const bool disk = GetFileType(probe) == FILE_TYPE_DISK;
    CloseHandle(probe);
    return disk;
}

// Gives `to` the access list of `from`, inherited from the folder or its own as on `from`, and
// its owner and group where the user may set them. ReplaceFileW does this on Windows; Wine's
// keeps the new file's own, so the copy is made here on both.
void CopySecurity(const std::u16string& from, const std::u16string& to) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    PSID owner = nullptr, group = nullptr;
    PACL access = nullptr;
    DWORD error = GetNamedSecurityInfoW(
        Wide(from), SE_FILE_OBJECT,
        OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner,
        &group, &access, nullptr, &descriptor);
    if (error != ERROR_SUCCESS) throw SystemError{error};
    // A file system without access lists (FAT) gives none, and takes none.
    if (!access) {
        LocalFree(descriptor);
        return;
    }
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    GetSecurityDescriptorControl(descriptor, &control, &revision);
    const SECURITY_INFORMATION inheritance = (control & SE_DACL_PROTECTED)
                                                 ? PROTECTED_DACL_SECURITY_INFORMATION
                                                 : UNPROTECTED_DACL_SECURITY_INFORMATION;
    std::wstring target(Wide(to));
    error = SetNamedSecurityInfoW(target.data(), SE_FILE_OBJECT,
                                  DACL_SECURITY_INFORMATION | inheritance, nullptr, nullptr, access,
                                  nullptr);
    SetNamedSecurityInfoW(target.data(), SE_FILE_OBJECT,
                          OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION, owner, group,
                          nullptr, nullptr);
    LocalFree(descriptor);
    if (error != ERROR_SUCCESS) throw SystemError{error};
}

// The file's contents, none when there is none.
ExpectedContents ContentsOf(const std::u16string& path) {
    try {
        return ReadWholeFile(path);
    } catch (const FileError& error) {
        if (!error.NotFound()) throw;
        return std::nullopt;
    }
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

    // ReplaceFileW would keep the old file's attributes and security by itself, but Wine's
    // neither keeps them nor cleans up after a failure; a move after copying them behaves the
    // same everywhere.
    bool Commit(const std::u16string& target, std::optional<DWORD> attributes,
                const ExpectedContents* expected) {
        if (!FlushFileBuffers(handle_)) ThrowLastError();
        HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        if (!CloseHandle(handle)) ThrowLastError();
        if (attributes) {
            CopySecurity(target, path_);
            if (!SetFileAttributesW(Wide(path_), *attributes)) ThrowLastError();
        }
        if (expected && ContentsOf(target) != *expected) return false;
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

bool detail::SaveFile(const std::u16string& path, std::string_view bytes,
                      const ExpectedContents* expected) {
    try {
        if (!IsDiskFile(path)) {
            throw FileError(FileAction::Write, NativePath(path), FileFault::NotARegularFile);
        }
        const std::optional<DWORD> attributes = AttributesToKeep(path);
        TempFile temp(path);
        temp.Write(bytes);
        return temp.Commit(path, attributes, expected);
    } catch (const SystemError& error) {
        throw FileError(FileAction::Write, NativePath(path), static_cast<int>(error.number));
    }
}

}  // namespace mojitally::Platform
