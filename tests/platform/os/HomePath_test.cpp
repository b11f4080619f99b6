/*
 * Checks where HomePath finds the configuration folder. An absolute XDG_CONFIG_HOME is used as
 * given; otherwise the result is HOME plus /.config. When HOME is unset or empty, the home
 * directory of the account running the test, from the password database, takes its place.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/os/OsServices.h"
#include "tests/support/ScopedEnvironment.h"

using namespace mojitally;

using ScopedEnv = TestSupport::ScopedEnvironmentVariable;

namespace {

// Gives the expected path for the last two rows. It is empty when the account has no entry, which
// the assertion before the loop rules out.
std::u16string AccountConfig() {
    const passwd* account = getpwuid(getuid());
    if (!account) return {};
    return Platform::FromNativePath(account->pw_dir) + u"/.config";
}

TEST(HomePath, FollowsTheBaseDirectoryRules) {
    const std::optional<std::string> unset;
    const struct {
        const char* name;
        std::optional<std::string> xdgConfigHome, home;
        std::u16string expected;
    } rows[] = {
        {"XDG_CONFIG_HOME first", "/x/config", "/h", u"/x/config"},
        {"empty XDG_CONFIG_HOME", "", "/h", u"/h/.config"},
        {"unset XDG_CONFIG_HOME", unset, "/h", u"/h/.config"},
        {"relative XDG_CONFIG_HOME is ignored", "x/config", "/h", u"/h/.config"},
        {"neither set: the account's home", unset, unset, AccountConfig()},
        {"empty HOME: the account's home", unset, "", AccountConfig()},
    };
    ASSERT_FALSE(AccountConfig().empty());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScopedEnv config("XDG_CONFIG_HOME", row.xdgConfigHome);
        ScopedEnv home("HOME", row.home);
        EXPECT_EQ(Platform::HomePath(), row.expected);
    }
}

}  // namespace
