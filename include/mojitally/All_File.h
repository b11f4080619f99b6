#pragma once

#include <string>

#include <mojitally/Export.h>
#include <mojitally/Utf8.h>

namespace mojitally::All_File {

// Sets IsWindows11 and then Unit_Type::IconFontName.
MOJITALLY_API void InitializeModule();
MOJITALLY_API void FinalizeModule();

// True when the operating system names itself exactly "Windows 11"; set once at start-up.
extern MOJITALLY_API const bool& IsWindows11;

// The icon font for a system that is or is not Windows 11.
[[nodiscard]] MOJITALLY_API std::u16string IconFontNameFor(bool windows11);

// How a path splits into folders and a file name.
enum class PathRules {
    // "\" separates folders and ":" ends a drive prefix; "/" is an ordinary character.
    Windows,
    // "/" separates folders; there is no drive prefix.
    Posix,
};

#ifdef _WIN32
inline constexpr PathRules HostPathRules = PathRules::Windows;
#else
inline constexpr PathRules HostPathRules = PathRules::Posix;
#endif

// Everything after the last separator, or `Path` itself when it has none.
[[nodiscard]] MOJITALLY_API std::u16string FileNameOf(std::u16string_view Path,
                                                      PathRules Rules = HostPathRules);
// The file name without its last "." and what follows it.
[[nodiscard]] MOJITALLY_API std::u16string FileTitleOf(std::u16string_view Path,
                                                       PathRules Rules = HostPathRules);
// The same on UTF-8 paths; a path that is not UTF-8 throws EncodingError.
[[nodiscard]] inline std::string FileNameOf(std::string_view Path,
                                            PathRules Rules = HostPathRules) {
    return ToUtf8(FileNameOf(ToUtf16(Path), Rules));
}
[[nodiscard]] inline std::string FileTitleOf(std::string_view Path,
                                             PathRules Rules = HostPathRules) {
    return ToUtf8(FileTitleOf(ToUtf16(Path), Rules));
}

// The running program's file name without folder and extension.
[[nodiscard]] MOJITALLY_API std::u16string AppName();

// The program's per-user data folder: the home path joined with AppName(), no trailing
// separator. With `Create` a missing folder is created with its parents, and a failure to create
// it is ignored; without it the file system is not touched.
[[nodiscard]] MOJITALLY_API std::u16string AppDataDir(bool Create);
// AppDataDir(Create) with a trailing separator.
[[nodiscard]] MOJITALLY_API std::u16string AppDataPath(bool Create);

}  // namespace mojitally::All_File
