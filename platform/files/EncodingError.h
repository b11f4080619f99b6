#pragma once

#include <stdexcept>
#include <string>

#include "platform/os/Export.h"

namespace Platform {

// A text file whose bytes are not valid UTF-8. The message names the file.
class MOJITALLY_API EncodingError : public std::runtime_error {
  public:
    explicit EncodingError(const std::string& path);

    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace Platform
