/*
 * Makes a uniquely named folder under the system temporary folder and keeps it both as a
 * filesystem path and as a narrow native string. The destructor removes the whole tree. TempHome
 * on POSIX points XDG_CONFIG_HOME at such a folder while it lives. The free helpers read, write
 * and list files by narrow path.
 */
#include "tests/support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/os/OsServices.h"

namespace mojitally::TestSupport {
namespace {

#ifdef _WIN32
// The runtime has no mkdtemp; a random name that nothing holds yet does the same.
std::filesystem::path MakeTempDirectory() {
    std::random_device random;
    // create_directory returns false for a name that already exists, so a clash simply moves on;
    // 100 clashes in a row give up.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto path = std::filesystem::temp_directory_path() /
                    ("mojitally-" + std::to_string(random() % 1000000000));
        if (std::filesystem::create_directory(path)) return path;
    }
    throw std::runtime_error("cannot create a temporary folder");
}

std::string NarrowPath(const std::filesystem::path& path) {
    return Platform::NativePath(path.u16string());
}
#else
std::filesystem::path MakeTempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mojitally-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

std::string NarrowPath(const std::filesystem::path& path) {
    return path.string();
}
#endif

}  // namespace

// fsPath_ is declared before path_, so it is built first and NarrowPath can read it.
TempDir::TempDir() : fsPath_(MakeTempDirectory()), path_(NarrowPath(fsPath_)) {}

TempDir::~TempDir() {
    std::error_code ignored;
    // Giving the owner full rights back lets remove_all enter and delete folders a test made
    // read-only. With the error_code forms, neither call throws from the destructor.
    std::filesystem::permissions(fsPath_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(fsPath_, ignored);
}

std::u16string TempDir::Path16() const {
    return Platform::FromNativePath(path_);
}

std::string TempDir::operator/(const std::string& name) const {
    return path_ + static_cast<char>(Platform::PathDelimiter) + name;
}

#ifndef _WIN32
TempHome::TempHome() {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
        hadValue_ = true;
        oldValue_ = old;
    }
    // dir_ is built before this body runs, so its folder already exists when the variable names
    // it.
    setenv("XDG_CONFIG_HOME", dir_.Path().c_str(), 1);
}

TempHome::~TempHome() {
    if (hadValue_) {
        setenv("XDG_CONFIG_HOME", oldValue_.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}
#endif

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
    std::error_code error;
    // symlink_status does not follow links, so a dangling symbolic link still counts as existing.
    auto status = std::filesystem::symlink_status(path, error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator yields no set order; sorting makes the list comparable in tests.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace mojitally::TestSupport
