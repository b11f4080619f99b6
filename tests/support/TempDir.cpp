#include "tests/support/TempDir.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/OsServices.h"

namespace TestSupport {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mojitally-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::u16string TempDir::Path16() const { return Platform::FromNativePath(path_); }

TempHome::TempHome() {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
        hadValue_ = true;
        oldValue_ = old;
    }
    setenv("XDG_CONFIG_HOME", dir_.Path().c_str(), 1);
}

TempHome::~TempHome() {
    if (hadValue_) {
        setenv("XDG_CONFIG_HOME", oldValue_.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("cannot write " + path);
    file << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

bool PathExists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

}  // namespace TestSupport
