/*
 * Answers the two information options and builds the settings file's path; the help names that
 * file by the platform's home variable, not a resolved path.
 */
#include "app/ProgramOptions.h"

#include <mojitally/Version.h>
#include "platform/os/OsServices.h"
#include "platform/os/ProgramIdentity.h"
#include "platform/text/Utf.h"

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
    "Ticking the check box stores the choice in\n";

#ifdef _WIN32
constexpr char16_t HomeName[] = u"%APPDATA%";
constexpr std::string_view HomeNote = "\n";
#else
constexpr char16_t HomeName[] = u"$XDG_CONFIG_HOME";
constexpr std::string_view HomeNote = " (~/.config by default). See mojitally(1).\n";
#endif

}  // namespace

std::optional<std::string> InformationRequested(std::u16string_view firstArgument) {
    // Only an exact match counts: "--HELP" or "--help=x" is passed on as the count.
    if (firstArgument == u"--help")
        return "Usage: " + std::string(CommandName) + std::string(Usage) +
               Platform::EncodeUtf8(SettingsFile(HomeName)) + std::string(HomeNote);
    if (firstArgument == u"--version") {
        // MOJITALLY_VERSION_STRING must be a string literal, joined to " " at compile time.
        return std::string(CommandName) + " " MOJITALLY_VERSION_STRING "\n";
    }
    return std::nullopt;
}

std::u16string SettingsFile(std::u16string_view home) {
    using mojitally::Platform::PathDelimiter;
    // The home is joined as given: with "/home/u/.config" and a "/" delimiter this gives
    // "/home/u/.config/Kakisora3/Kakisora3.ini", and an empty home yields a path starting with the
    // delimiter.
    return std::u16string(home) + PathDelimiter + u"Kakisora3" + PathDelimiter + u"Kakisora3.ini";
}

}  // namespace mojitally::ProgramOptions
