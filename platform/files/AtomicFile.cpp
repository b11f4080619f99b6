#include "platform/files/AtomicFile.h"

#include <mojitally/FileError.h>

namespace mojitally::Platform {
namespace {

// Reading is a step of a save (the comparison, the read back): the user asked for a write, and a
// message of a failed read would mislead.
bool SaveAsWrite(const std::u16string& path, std::string_view bytes,
                 const ExpectedContents* expected) {
    try {
        return detail::SaveFile(path, bytes, expected);
    } catch (const FileError& error) {
        if (error.Action() != FileAction::Read && error.Action() != FileAction::Open) throw;
        if (error.Fault()) throw FileError(FileAction::Write, error.Path(), *error.Fault());
        throw FileError(FileAction::Write, error.Path(), error.ErrorNumber());
    }
}

}  // namespace

void WriteFileAtomically(const std::u16string& path, std::string_view bytes) {
    SaveAsWrite(path, bytes, nullptr);
}

bool ReplaceFileIfUnchanged(const std::u16string& path, std::string_view bytes,
                            const ExpectedContents& expected) {
    return SaveAsWrite(path, bytes, &expected);
}

}  // namespace mojitally::Platform
