#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// What the machine under test is set up to be, as the test script states it: these tests check
// the system's answers against the set-up, so they skip when no set-up is stated.
namespace mojitally::TestSupport {

inline std::optional<std::string> Expected(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

}  // namespace mojitally::TestSupport
