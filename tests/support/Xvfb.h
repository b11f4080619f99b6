#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/ScopedEnvironment.h"

namespace mojitally::TestSupport {

// An Xvfb server of the test's own, on a free display number, with the given screen (width x
// height x depth) and further arguments; $DISPLAY names it while it lives. It does not reset
// when its last client leaves, so what clients set (monitors, resources) stays. Every test that
// needs an X server of its own starts it here.
class XvfbServer {
  public:
    explicit XvfbServer(const std::vector<std::string>& arguments = {},
                        const std::string& screen = "1280x1024x24");
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& Display() const { return display_; }
    // Replaces the server's resource database ("Xft.dpi: 144") through xrdb, as a desktop does.
    void LoadResources(const std::string& resources) const;
    // Runs an X client command line against this server; throws when it fails.
    void Run(const std::string& command) const;

  private:
    pid_t pid_ = -1;
    std::string display_;
    std::optional<ScopedEnvironmentVariable> displayVariable_;
};

}  // namespace mojitally::TestSupport
