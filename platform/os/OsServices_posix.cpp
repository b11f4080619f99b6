/*
 * Implements the operating-system services on POSIX. SetCommandLine must run before
 * CommandLineArg, which otherwise sees no arguments, and ProgramFilePath uses argument 0 when the
 * /proc link cannot be read. Every path reaches the system through NativePath. ReadWholeFile opens
 * and checks a regular file before reading it.
 */
#include "platform/os/OsServices.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include <mojitally/FileError.h>
#include "platform/os/PosixFile.h"
#include "platform/os/SystemPrimitives.h"
#include "platform/text/AnsiCodePage.h"

namespace mojitally::Platform {
namespace {

std::vector<std::string>& Arguments() {
    // A function-local static exists before its first use from any source file; it stays empty
    // until SetCommandLine fills it.
    static std::vector<std::string> arguments;
    return arguments;
}

std::u16string EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? FromNativePath(value) : std::u16string();
}

// $HOME, or the home folder of the user's account when it is unset or empty (as for a program
// started by a service without a login environment).
std::u16string UserHome() {
    std::u16string home = EnvironmentPath("HOME");
    if (!home.empty()) return home;
    // getpwuid returns static storage that a later call may overwrite, so pw_dir is converted at
    // once.
    const passwd* account = getpwuid(getuid());
    return account && account->pw_dir ? FromNativePath(account->pw_dir) : std::u16string();
}

// PRETTY_NAME of /etc/os-release, without its quotes; empty when there is none.
std::string ReleasePrettyName() {
    std::ifstream file("/etc/os-release");
    std::string line;
    const std::string key = "PRETTY_NAME=";
    while (std::getline(file, line)) {
        if (!line.starts_with(key)) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
            // A quoted value loses its first and last characters: "Ubuntu 24.04 LTS" in quotes
            // gives Ubuntu 24.04 LTS.
            value = value.substr(1, value.size() - 2);
        }
        return value;
    }
    return {};
}

}  // namespace

void SetCommandLine(int argc, const char* const* argv) {
    Arguments().assign(argv, argv + argc);
}

std::u16string CommandLineArg(int index) {
    const auto& arguments = Arguments();
    // Checking the sign first lets the unsigned cast compare against the size.
    if (index < 0 || static_cast<size_t>(index) >= arguments.size()) return {};
    return AnsiToUtf16(arguments[index]);
}

std::u16string ProgramFilePath() {
    std::string buffer(256, '\0');
    for (;;) {
        // readlink neither terminates the text nor reports truncation, so a length equal to the
        // buffer size may be cut; the buffer then doubles (256, 512, …) until the length comes out
        // shorter.
        ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return CommandLineArg(0);
        if (static_cast<size_t>(length) < buffer.size()) {
            buffer.resize(length);
            return FromNativePath(buffer);
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::u16string HomePath() {
    // A relative folder would follow the current folder, so the base-directory rules ignore it.
    std::u16string config = EnvironmentPath("XDG_CONFIG_HOME");
    // An unset or empty variable, or one not starting with "/", falls through to the home folder.
    if (config.starts_with(PathDelimiter)) return config;
    std::u16string home = UserHome();
    if (home.empty()) return {};
    return home + PathDelimiter + u".config";
}

std::u16string OsName() {
    std::string name = ReleasePrettyName();
    if (name.empty()) {
        utsname info{};
        // Without os-release the kernel's name, such as Linux; if uname fails as well the name
        // stays empty.
        if (uname(&info) == 0) name = info.sysname;
    }
    return AnsiToUtf16(name);
}

bool DirectoryExists(const std::u16string& path) {
    struct stat info {};
    return stat(NativePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileExists(const std::u16string& path) {
    struct stat info {};
    // True for anything that exists and is not a folder, devices and pipes included.
    return stat(NativePath(path).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string ReadWholeFile(const std::u16string& path) {
    const std::string native = NativePath(path);
    const detail::UniqueFd file = detail::OpenRegularFile(native, O_RDONLY);
    return detail::ReadRegularFile(file.Get(), native);
}

namespace detail {

bool IsPathSeparator(char16_t c) {
    return c == u'/';
}

bool MakeDirectory(const std::u16string& path) {
    // When a concurrent creator wins, mkdir fails with EEXIST; that still counts when what exists
    // is a folder. The umask narrows 0777.
    return mkdir(NativePath(path).c_str(), 0777) == 0 || (errno == EEXIST && DirectoryExists(path));
}

std::string SystemErrorText(int errorNumber) {
    return std::strerror(errorNumber);
}

// ENOTDIR: a file stands where the path needs a folder.
bool IsNotFoundError(int errorNumber) {
    return errorNumber == ENOENT || errorNumber == ENOTDIR;
}

}  // namespace detail
}  // namespace mojitally::Platform
