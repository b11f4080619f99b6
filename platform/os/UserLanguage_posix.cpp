/*
 * Chooses Japanese or English from the POSIX locale variables in their order of precedence.
 */
#include <cstdlib>
#include <string_view>

#include <mojitally/UserLanguage.h>

namespace mojitally {
namespace {

// "ja", "ja_JP", "ja_JP.UTF-8", "ja_JP.eucJP", "ja@..." all name Japanese.
bool IsJapaneseLocale(std::string_view locale) {
    if (!locale.starts_with("ja")) return false;
    // The code must end after "ja", so "jam" is not Japanese.
    return locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@';
}

}  // namespace

Language UserLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides alone.
        if (value && *value)
            return IsJapaneseLocale(value) ? Language::Japanese : Language::English;
    }
    return Language::English;
}

}  // namespace mojitally
