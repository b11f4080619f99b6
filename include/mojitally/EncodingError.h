#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include <mojitally/Export.h>

namespace mojitally {

// Text that is not valid in its encoding: bytes that are not UTF-8, or UTF-16 with a surrogate
// that has no partner, which UTF-8 cannot hold. Nothing is replaced: the text is refused, and the
// error names where it goes wrong.
class MOJITALLY_API EncodingError : public std::runtime_error {
  public:
    // Text in memory, invalid from `offset` on: a byte of UTF-8 text, a code unit of UTF-16.
    explicit EncodingError(size_t offset);
    // The file at `path`, whose bytes are not UTF-8 from byte `offset` on.
    EncodingError(const std::string& path, size_t offset);

    // The file's path; empty for text in memory.
    [[nodiscard]] const std::string& Path() const noexcept { return path_; }
    [[nodiscard]] size_t Offset() const noexcept { return offset_; }

  private:
    std::string path_;
    size_t offset_;
};

}  // namespace mojitally
