#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

// Replaces the file's contents with `bytes` so that a reader sees either the old or the new
// contents, never a mix, and a failure leaves the old file as it was. The file keeps its
// permission bits; a symbolic link is written through to its target and stays a link. The folder
// must exist, and a file without any write permission bit counts as read-only even where the
// system would let the caller write it. Throws FileError naming `path` with the system's reason.
//
// Where the folder does not let the caller add a file but the file can be written, the contents
// are written over the file in place and flushed to disk, as careful editors do; a failure then
// puts the old contents back. Where the folder takes no new file and there is none to write
// over, the FileError names the folder instead (FileAction::AddFileToFolder). On POSIX systems.
void WriteFileAtomically(const std::u16string& path, std::string_view bytes);

// The same, but `unchanged` is asked once the new contents are ready, just before they take the
// file's place; when it answers false the file stays as it is and the result is false. What
// another program writes between that question and the replacement is still lost: no system
// call replaces a file on the condition of its contents.
bool ReplaceFileIfUnchanged(const std::u16string& path, std::string_view bytes,
                            const std::function<bool()>& unchanged);

}  // namespace Platform
