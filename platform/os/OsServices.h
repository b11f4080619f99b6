#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The operating-system services the modules and the window rely on.
namespace mojitally::Platform {

// Records the program's command line; call once from main before any module starts. Windows
// takes the arguments from its own UTF-16 command line instead, which keeps what `argv` lost.
void SetCommandLine(int argc, const char* const* argv);
// Argument `index` of the command line (0 is the program), empty when it is missing.
std::u16string CommandLineArg(int index);

// Full path of the running program file.
std::u16string ProgramFilePath();

// The folder under which per-user settings and data live, without a trailing delimiter; an empty
// text when it is not known. On Windows the roaming application-data folder; elsewhere
// $XDG_CONFIG_HOME when it is an absolute path, else .config in $HOME, or in the account's home
// folder when $HOME is unset or empty.
std::u16string HomePath();

// The separator that joins folder names in a path.
#ifdef _WIN32
inline constexpr char16_t PathDelimiter = u'\\';
#else
inline constexpr char16_t PathDelimiter = u'/';
#endif

// The operating system's name as the platform reports it; on Windows the product name that its
// version numbers give ("Windows 11").
std::u16string OsName();

void SleepMilliseconds(int milliseconds);

// Both follow symbolic links.
bool DirectoryExists(const std::u16string& path);
bool FileExists(const std::u16string& path);

// Creates the folder and every missing parent; false when it could not.
bool ForceDirectories(const std::u16string& path);

// The most ReadWholeFile reads. The files read whole are the settings and the era table, a few
// hundred bytes each as the program writes them; a limit far above any real one still keeps a
// device such as /dev/zero, or a huge file, from filling memory, and reading and decoding that
// much takes well under a second.
inline constexpr size_t MaxTextFileBytes = size_t{16} << 20;

// The whole file as bytes; throws FileError when it cannot be opened or read, when it is no
// regular file (FileFault::NotARegularFile; a folder gives the system's error for a folder) and
// when it holds more than MaxTextFileBytes (FileFault::TooLarge). Opening never waits: a named
// pipe or a device is refused, not read.
std::string ReadWholeFile(const std::u16string& path);

// File names as the system takes them, and back.
std::string NativePath(std::u16string_view path);
std::u16string FromNativePath(std::string_view path);

}  // namespace mojitally::Platform
