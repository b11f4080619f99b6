#pragma once

// Cases both systems share keep each system's expectation side by side, chosen by this.
namespace mojitally::TestSupport {

#ifdef _WIN32
constexpr bool OnWindows = true;
#else
constexpr bool OnWindows = false;
#endif
constexpr int WindowsPathNotFound = 3;  // ERROR_PATH_NOT_FOUND
constexpr int WindowsAccessDenied = 5;  // ERROR_ACCESS_DENIED

}  // namespace mojitally::TestSupport
