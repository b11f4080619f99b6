/*
 * Checks that UserLanguage follows the message locale. The first non-empty value of LC_ALL,
 * LC_MESSAGES and LANG decides. Only a value whose language part is ja, whatever the territory or
 * encoding, gives Japanese; jam does not.
 */
#include <mojitally/UserLanguage.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/ScopedEnvironment.h"

using namespace mojitally;

using mojitally::Language;
using ScopedEnv = TestSupport::ScopedEnvironmentVariable;

namespace {

TEST(UserLanguage, JapaneseWhenTheLocaleForMessagesIsJapanese) {
    const std::optional<std::string> unset;
    const struct {
        const char* name;
        std::optional<std::string> lcAll, lcMessages, lang;
        Language expected;
    } rows[] = {
        {"LANG Japanese", unset, unset, "ja_JP.UTF-8", Language::Japanese},
        {"EUC-JP locale", unset, unset, "ja_JP.eucJP", Language::Japanese},
        {"bare language", unset, unset, "ja", Language::Japanese},
        {"LANG English", unset, unset, "en_US.UTF-8", Language::English},
        {"nothing set", unset, unset, unset, Language::English},
        {"C locale", unset, unset, "C", Language::English},
        {"another language starting with ja", unset, unset, "jam_JM", Language::English},
        {"LC_MESSAGES over LANG", unset, "ja_JP.UTF-8", "en_US.UTF-8", Language::Japanese},
        {"LC_ALL over both", "C.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::English},
        {"empty values are skipped", "", "", "ja_JP.UTF-8", Language::Japanese},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // All three variables are set for every row, the unset ones included, so no value from the
        // environment the test started in ever decides a row.
        ScopedEnv lcAll("LC_ALL", row.lcAll);
        ScopedEnv lcMessages("LC_MESSAGES", row.lcMessages);
        ScopedEnv lang("LANG", row.lang);
        EXPECT_EQ(mojitally::UserLanguage(), row.expected);
    }
}

}  // namespace
