#pragma once

#include <string>
#include <string_view>

namespace mojitally::Platform::detail {

// Replaces the contents of the regular file open read-write as `fd`, which now holds `old`, with
// `bytes` in the file itself, so that its inode, links and attributes stay; errno on failure,
// after the old contents were put back, else 0. A stop at any moment leaves the old contents or
// contents that read as the new ones:
// - the new text goes over the old in one write, padded to the old length with line ends in the
//   text's own encoding, which reading skips as empty lines; a cut to the new length follows. A
//   stop between the two leaves the new text and the padding.
// - the kernel copies a write page by page and gives up between pages when the writer is killed,
//   which would leave the new text's start before the old text's end. So a helper process of its
//   own does the write and the cut: a kill of the program, or a crash, does not stop it; should
//   the helper be stopped, the program writes again itself.
// A reader that takes a shared lock (flock) on the file waits until the helper has done.
int OverwriteInPlace(int fd, const std::string& old, std::string_view bytes);

// `bytes` padded to `length` with line ends in their encoding (see above); as they are when they
// are as long already.
std::string PaddedText(std::string_view bytes, size_t length);

}  // namespace mojitally::Platform::detail
