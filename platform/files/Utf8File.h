#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// A text file whose bytes are not valid UTF-8. The message names the file.
class EncodingError : public std::runtime_error {
  public:
    explicit EncodingError(const std::string& path);

    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// The whole file decoded as strict UTF-8, a leading byte-order mark dropped. Throws FileError
// when the file cannot be read and EncodingError when it is not valid UTF-8.
std::u16string ReadUtf8File(const std::u16string& path);

}  // namespace Platform
