#pragma once

#include <optional>
#include <string>

namespace ProgramOptions {

// The text that `mojitally --help` or `mojitally --version` prints instead of showing the
// window; nothing for any other command line, whose argument 1 is the count.
std::optional<std::string> InformationRequested(int argc, const char* const* argv);

}  // namespace ProgramOptions
