#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace mojitally::TestSupport {

// How one kind of file system is made in an image file and mounted.
struct FileSystemKind {
    const char* name;
    // Makes the file system; the image's path is appended.
    std::vector<std::string> make;
    // Mounts it; "{image}" and "{mount}" stand for the paths. A FUSE daemon stays in the
    // foreground, a child of the test; "{device}" asks for a loop device over the image.
    std::vector<std::string> mount;
};

// A file system of `kind` in an image in `folder`, mounted at `folder`/mnt in the mount namespace
// of the calling process, which should be one of its own (a child of the test). Everything it
// starts is stopped by its id, with bounded waits, and dies with the calling process.
class ScratchFileSystem {
  public:
    ScratchFileSystem(const FileSystemKind& kind, const std::string& folder);
    ~ScratchFileSystem();
    ScratchFileSystem(const ScratchFileSystem&) = delete;
    ScratchFileSystem& operator=(const ScratchFileSystem&) = delete;

    // Why it could not be made or mounted; empty when it is mounted.
    const std::string& Failure() const { return failure_; }
    const std::string& Root() const { return mount_; }
    // Unmounts and mounts again, so that what is read next comes from the image.
    bool Remount();

  private:
    bool Mount();
    void Unmount();

    const FileSystemKind& kind_;
    std::string image_;
    std::string mount_;
    std::string device_;
    int loop_ = -1;
    pid_t daemon_ = -1;
    std::string failure_;
};

// Makes the calling process a mount namespace of its own, its mounts unseen outside; false when
// the system does not allow it.
bool OwnMountNamespace();

}  // namespace mojitally::TestSupport
