#include <windows.h>

#include "platform/os/UserLanguage.h"

namespace Platform {

Language UserLanguage() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? Language::Japanese
                                                                      : Language::English;
}

}  // namespace Platform
