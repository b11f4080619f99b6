#pragma once

#include <functional>
#include <string>

namespace mojitally::TestSupport {

// The exit status a child gives when the machine cannot set up what it needs, so the test skips.
constexpr int CannotSetUp = 77;

// Runs `body` in a forked child and gives its exit status, or 128 + the number of the signal that
// ended it. An exception that leaves `body` ends the child with status 99. Faults that must not
// reach the test process (lowered limits, another user, private mounts) belong in `body`.
int RunInChild(const std::function<int()>& body);

// Makes the calling process the unprivileged user "nobody" for good; false when it cannot.
bool BecomeNobody();

// Mounts a fresh tmpfs with `options` at `folder` in a mount namespace of the calling process's
// own, so the mount ends with it; false when the system does not allow it.
bool MountPrivateTmpfs(const std::string& folder, const std::string& options);

}  // namespace mojitally::TestSupport
