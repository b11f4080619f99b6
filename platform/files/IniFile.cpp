#include "platform/files/IniFile.h"

#include <cerrno>
#include <exception>
#include <utility>

#include <mojitally/FileError.h>
#include "platform/files/AtomicFile.h"
#include "platform/os/OsServices.h"

namespace mojitally::Platform {
namespace {

// Enough for an editor that saves in a few steps; a file rewritten without pause is not chased.
constexpr int ChangeAttempts = 5;

// The file's bytes, or none when there is no file.
std::optional<std::string> ReadIfExists(const std::u16string& path) {
    try {
        return ReadWholeFile(path);
    } catch (const FileError& error) {
        // No file, or no folder where the path needs one: nothing to read yet.
        if (!error.NotFound()) throw;
        return std::nullopt;
    }
}

FileError ChangedMeanwhile(const std::u16string& path) {
    return FileError(FileAction::Write, NativePath(path), FileFault::ChangedWhileSaving);
}

}  // namespace

IniFile::IniFile(std::u16string path, std::string ansiCharset)
    : path_(std::move(path)), ansiCharset_(std::move(ansiCharset)), text_("", ansiCharset_) {
    Reload();
}

IniFile::IniFile(std::u16string path, std::string ansiCharset, std::optional<std::string> bytes)
    : path_(std::move(path)),
      ansiCharset_(std::move(ansiCharset)),
      text_(bytes.value_or(""), ansiCharset_),
      onDisk_(std::move(bytes)) {}

void IniFile::UpdateFile() {
    if (!TryUpdateFile()) throw ChangedMeanwhile(path_);
}

void IniFile::Reload() {
    std::optional<std::string> bytes = ReadIfExists(path_);
    text_ = IniText(bytes.value_or(""), ansiCharset_);
    onDisk_ = std::move(bytes);
}

void IniFile::Change(const std::function<void(IniFile&)>& change) {
    for (int attempt = 0; attempt < ChangeAttempts; ++attempt) {
        std::exception_ptr unreadable;
        try {
            Reload();
        } catch (const FileError&) {
            unreadable = std::current_exception();
        }
        change(*this);
        if (unreadable) std::rethrow_exception(unreadable);
        if (TryUpdateFile()) return;
    }
    throw ChangedMeanwhile(path_);
}

// The file is compared byte for byte rather than by its time stamp, which a second write within
// the same tick of the file system's clock would leave as it was.
bool IniFile::TryUpdateFile() {
    std::string bytes = text_.Bytes();
    bool replaced = ReplaceFileIfUnchanged(path_, bytes, onDisk_);
    if (replaced) onDisk_ = std::move(bytes);
    return replaced;
}

}  // namespace mojitally::Platform
