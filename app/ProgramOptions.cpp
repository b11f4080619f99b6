#include "app/ProgramOptions.h"

#include <mojitally/Version.h>
#include "platform/os/ProgramIdentity.h"

namespace mojitally::ProgramOptions {
namespace {

using mojitally::Platform::Identity::CommandName;

constexpr std::string_view Usage =
    " COUNT\n"
    "Congratulates you on the COUNT characters you typed today, in a small window.\n"
    "COUNT is a number such as 12345; text that is no number counts as 0.\n"
    "Further arguments are ignored.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
#ifdef _WIN32
    "Ticking the check box stores the choice in Kakisora3\\Kakisora3.ini under\n"
    "%APPDATA%.\n";
#else
    "Ticking the check box stores the choice in Kakisora3/Kakisora3.ini under\n"
    "$XDG_CONFIG_HOME (~/.config by default). See mojitally(1).\n";
#endif

}  // namespace

std::optional<std::string> InformationRequested(std::u16string_view firstArgument) {
    if (firstArgument == u"--help")
        return "Usage: " + std::string(CommandName) + std::string(Usage);
    if (firstArgument == u"--version") {
        return std::string(CommandName) + " " MOJITALLY_VERSION_STRING "\n";
    }
    return std::nullopt;
}

}  // namespace mojitally::ProgramOptions
