#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mojitally::TestSupport {

// A fresh folder under the system's temporary folder, removed with everything in it on
// destruction.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::u16string Path16() const;
    // `name` joined to the folder.
    std::string operator/(const std::string& name) const;

  private:
    std::filesystem::path fsPath_;
    std::string path_;
};

// A temporary home: $XDG_CONFIG_HOME points into a TempDir while it lives, and is restored after.
// On Windows the user's shell folder setting for the roaming application-data folder does; that
// setting holds for every program of the user, so tests there run one program at a time.
class TempHome {
  public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const TempDir& Dir() const { return dir_; }
    const std::string& Path() const { return dir_.Path(); }

  private:
    TempDir dir_;
    bool hadValue_ = false;
#ifdef _WIN32
    std::u16string oldValue_;
#else
    std::string oldValue_;
#endif
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
bool PathExists(const std::string& path);
// The names of what a folder holds, sorted.
std::vector<std::string> FolderEntries(const std::string& folder);

}  // namespace mojitally::TestSupport
