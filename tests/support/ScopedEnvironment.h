#pragma once

#include <optional>
#include <string>

namespace mojitally::TestSupport {

// Sets an environment variable, or removes it when given no value, and restores it after.
class ScopedEnvironmentVariable {
  public:
    ScopedEnvironmentVariable(std::string name, const std::optional<std::string>& value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

  private:
    std::string name_;
    std::optional<std::string> oldValue_;
};

}  // namespace mojitally::TestSupport
