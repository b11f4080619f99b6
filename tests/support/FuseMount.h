#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace mojitally::TestSupport {

// A FUSE file system mounted at `mount` by `command`, whose daemon stays in the foreground, a
// child of the test: stopped by its id on destruction, which unmounts it. It mounts without the
// superuser where /dev/fuse is usable (libfuse mounts through fusermount3).
class FuseMount {
  public:
    FuseMount(const std::vector<std::string>& command, const std::string& mount);
    ~FuseMount();
    FuseMount(const FuseMount&) = delete;
    FuseMount& operator=(const FuseMount&) = delete;

    // Why it is not mounted; empty when it is.
    const std::string& Failure() const { return failure_; }
    // Every call waits until Resume(), as on a network folder whose server stopped answering
    // (FaultFs only: SIGUSR1, and SIGUSR2 to resume).
    void Stall();
    void Resume();

  private:
    std::string mount_;
    pid_t daemon_ = -1;
    std::string failure_;
};

// The command that mounts the tests' own file system (tests/support/FaultFs.cpp) over `folder`
// at `mount`, every call delayed by `delayMs`; empty where it was not built.
std::vector<std::string> FaultFsCommand(const std::string& folder, const std::string& mount,
                                        int delayMs);

}  // namespace mojitally::TestSupport
