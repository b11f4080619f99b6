#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mojitally::ProgramOptions {

// The text that `mojitally --help` or `mojitally --version` shows instead of the window, given
// the command line's first argument; nothing for any other, which is the count. Lines end in
// "\n".
std::optional<std::string> InformationRequested(std::u16string_view firstArgument);

}  // namespace mojitally::ProgramOptions
