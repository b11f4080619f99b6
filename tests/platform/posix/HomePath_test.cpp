/*
 * Checks which folder HomePath gives under three environments: XDG_CONFIG_HOME when it is set and
 * non-empty, otherwise HOME with "/.config" appended, and an empty path when both are unset.
 * ScopedEnv restores each variable when its block ends, so one case cannot leak into the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/OsServices.h"

namespace {

class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before setenv runs, because setenv may invalidate
        // the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    // Only the caller's pointer is kept, so the name must outlive the object; the string literals
    // passed here do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(HomePath, PrefersXdgConfigHomeAndFallsBackToDotConfig) {
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/x/config");
        ScopedEnv home("HOME", "/h");
        EXPECT_EQ(Platform::HomePath(), u"/x/config");
    }
    {
        // An empty XDG_CONFIG_HOME counts as unset, so HomePath falls back to HOME and gives
        // "/h/.config".
        ScopedEnv config("XDG_CONFIG_HOME", "");
        ScopedEnv home("HOME", "/h");
        EXPECT_EQ(Platform::HomePath(), u"/h/.config");
    }
    {
        ScopedEnv config("XDG_CONFIG_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        EXPECT_EQ(Platform::HomePath(), u"");
    }
}

}  // namespace
