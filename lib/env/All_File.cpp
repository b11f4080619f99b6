/*
 * Derives file names from paths, and the program's data folder from the home folder and the
 * program's own file title. At start it records whether the system is Windows 11 and sets the icon
 * font to match.
 */
#include <mojitally/All_File.h>

#include <mojitally/Unit_Type.h>
#include "platform/os/OsServices.h"

namespace mojitally::All_File {
namespace {
bool isWindows11 = false;

std::u16string_view SeparatorsOf(PathRules rules) {
    return rules == PathRules::Windows ? std::u16string_view(u"\\:") : std::u16string_view(u"/");
}
}  // namespace

const bool& IsWindows11 = isWindows11;

std::u16string IconFontNameFor(bool windows11) {
    return windows11 ? u"Segoe Fluent Icons" : u"Segoe MDL2 Assets";
}

void InitializeModule() {
    // Only an exact match counts; any other OS name selects the older icon font.
    isWindows11 = Platform::OsName() == u"Windows 11";
    Unit_Type::detail::SetIconFontName(IconFontNameFor(isWindows11));
}

void FinalizeModule() {}

// Windows rules cut at the last backslash or colon, so "C:a.txt" gives "a.txt". A path with no
// separator comes back whole.
std::u16string FileNameOf(std::u16string_view Path, PathRules Rules) {
    size_t last = Path.find_last_of(SeparatorsOf(Rules));
    return std::u16string(last == Path.npos ? Path : Path.substr(last + 1));
}

// Cuts at the last dot: "a.tar.gz" gives "a.tar", and ".profile" gives empty text.
std::u16string FileTitleOf(std::u16string_view Path, PathRules Rules) {
    std::u16string name = FileNameOf(Path, Rules);
    size_t dot = name.rfind(u'.');
    return dot == std::u16string::npos ? name : name.substr(0, dot);
}

std::u16string AppName() {
    return FileTitleOf(Platform::ProgramFilePath());
}

std::u16string AppDataDir(bool Create) {
    std::u16string dir = Platform::HomePath() + Platform::PathDelimiter + AppName();
    if (Create && !Platform::DirectoryExists(dir)) Platform::ForceDirectories(dir);
    return dir;
}

// Ends with the delimiter so that a file name can be appended, as the era table does with
// "Gengo.txt".
std::u16string AppDataPath(bool Create) {
    return AppDataDir(Create) + Platform::PathDelimiter;
}

}  // namespace mojitally::All_File
