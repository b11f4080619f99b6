#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mojitally::Platform {

// Replaces the file's contents with `bytes` so that a reader sees either the old or the new
// contents, never a mix, and a failure leaves the old file as it was. The file keeps what it had
// besides its contents (on POSIX systems owner, group, permission bits, access control list,
// extended attributes and file flags; on Windows attributes and security descriptor). The folder
// must exist, and a file without any write permission bit counts as read-only even where the system
// would let the caller write it. Throws FileError naming `path` with the system's reason, or with a
// FileFault: a device, pipe or folder in the file's place is never replaced.
//
// On POSIX systems a symbolic link is written through to its target and stays a link, unless
// neither the user nor the superuser owns it and it sits in a folder that others than the
// folder's owner may write (FileFault::UnsafeLink), the rule Linux applies with
// fs.protected_symlinks. A new file takes the old one's place by rename; where that would lose
// something, the contents are written over the file in place instead, as careful editors do: in
// a folder that does not let the caller add a file, for a file with further hard links, and for
// a file whose owner, group, attributes or flags the new file could not be given. What is written
// in place is read back: a file system that dropped the write fails the save
// (FileFault::WriteNotKept, or WriteNotKeptNorRestored when the old text did not go back either).
// Where the folder takes no new file and there is none to write over, the FileError names the
// folder instead (FileAction::AddFileToFolder). SIGTERM, SIGINT and SIGHUP wait until the save is
// over.
void WriteFileAtomically(const std::u16string& path, std::string_view bytes);

// What a file must hold for ReplaceFileIfUnchanged to replace it; none for no file.
using ExpectedContents = std::optional<std::string>;

// The same, but only while the file holds `expected`; otherwise it stays as it is and the
// result is false.
bool ReplaceFileIfUnchanged(const std::u16string& path, std::string_view bytes,
                            const ExpectedContents& expected);

namespace detail {

// Both of the above, each system's own: with no `expected`, whatever the file holds.
bool SaveFile(const std::u16string& path, std::string_view bytes, const ExpectedContents* expected);

}  // namespace detail
}  // namespace mojitally::Platform
