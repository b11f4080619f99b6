#include "app/ProgramOptions.h"

#include <string_view>

namespace ProgramOptions {
namespace {

constexpr std::string_view Usage =
    "Usage: mojitally COUNT\n"
    "Congratulates you on the COUNT characters you typed today, in a small window.\n"
    "COUNT is a number such as 12345; text that is no number counts as 0.\n"
    "Further arguments are ignored.\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Ticking the check box stores the choice in Kakisora3/Kakisora3.ini under\n"
    "$XDG_CONFIG_HOME (~/.config by default). See mojitally(1).\n";

}  // namespace

std::optional<std::string> InformationRequested(int argc, const char* const* argv) {
    if (argc < 2) return std::nullopt;
    const std::string_view argument = argv[1];
    if (argument == "--help") return std::string(Usage);
    if (argument == "--version") return "mojitally " MOJITALLY_VERSION "\n";
    return std::nullopt;
}

}  // namespace ProgramOptions
