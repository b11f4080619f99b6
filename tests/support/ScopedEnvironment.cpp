/*
 * Saves the variable's current value before changing it, so the destructor can put that value
 * back, or remove the variable if it was unset.
 */
#include "tests/support/ScopedEnvironment.h"

#include <cstdlib>

namespace mojitally::TestSupport {

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string name,
                                                     const std::optional<std::string>& value)
    : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) oldValue_ = old;
    if (value) {
        // The final 1 overwrites any value already there.
        setenv(name_.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
    if (oldValue_) {
        setenv(name_.c_str(), oldValue_->c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

}  // namespace mojitally::TestSupport
