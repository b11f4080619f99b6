#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mojitally::ProgramOptions {

// The text that `mojitally --help` or `mojitally --version` shows instead of the window, given
// the command line's first argument; nothing for any other, which is the count. Lines end in
// "\n".
std::optional<std::string> InformationRequested(std::u16string_view firstArgument);

// The settings file the window reads and the check box writes, in the folder `home` (the user's
// home path, or how the help names it). The folder is Kakisora3's, never made here.
std::u16string SettingsFile(std::u16string_view home);

}  // namespace mojitally::ProgramOptions
