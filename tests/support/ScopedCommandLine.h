#pragma once

#include <string>
#include <vector>

#include "platform/os/OsServices.h"

namespace mojitally::TestSupport {

// The command line as a program would have been given it, for the life of this object. After
// it, the test program's own name alone, which is all the window tests start with.
class ScopedCommandLine {
  public:
    explicit ScopedCommandLine(std::vector<const char*> arguments)
        : program_(Platform::NativePath(Platform::CommandLineArg(0))) {
        Platform::SetCommandLine(static_cast<int>(arguments.size()), arguments.data());
    }
    ~ScopedCommandLine() {
        const char* program = program_.c_str();
        Platform::SetCommandLine(1, &program);
    }
    ScopedCommandLine(const ScopedCommandLine&) = delete;
    ScopedCommandLine& operator=(const ScopedCommandLine&) = delete;

  private:
    std::string program_;
};

}  // namespace mojitally::TestSupport
