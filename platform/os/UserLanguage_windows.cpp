/*
 * Picks Japanese when the user's default Windows UI language is Japanese, else English.
 */
#include <windows.h>

#include <mojitally/UserLanguage.h>

namespace mojitally {

Language UserLanguage() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? Language::Japanese
                                                                      : Language::English;
}

}  // namespace mojitally
