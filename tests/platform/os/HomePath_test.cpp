#include <gtest/gtest.h>

#include "platform/os/OsServices.h"
#include "tests/support/ScopedEnvironment.h"

using ScopedEnv = TestSupport::ScopedEnvironmentVariable;

namespace {

TEST(HomePath, PrefersXdgConfigHomeAndFallsBackToDotConfig) {
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/x/config");
        ScopedEnv home("HOME", "/h");
        EXPECT_EQ(Platform::HomePath(), u"/x/config");
    }
    {
        ScopedEnv config("XDG_CONFIG_HOME", "");
        ScopedEnv home("HOME", "/h");
        EXPECT_EQ(Platform::HomePath(), u"/h/.config");
    }
    {
        ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
        ScopedEnv home("HOME", std::nullopt);
        EXPECT_EQ(Platform::HomePath(), u"");
    }
}

}  // namespace
