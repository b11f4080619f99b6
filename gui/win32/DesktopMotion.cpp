#include "gui/win32/DesktopMotion.h"

#include <windows.h>

#include <optional>

namespace mojitally::Gui {
namespace {

std::optional<bool> SystemAnimations() {
    BOOL animations = TRUE;
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0)) return std::nullopt;
    return animations != FALSE;
}

// Wine's ntdll names Wine's version; Windows' has no such function.
bool RunsOnWine() {
    static const bool wine = [] {
        const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return ntdll && GetProcAddress(ntdll, "wine_get_version");
    }();
    return wine;
}

// Wine 8 announces the change as Windows does, but answers SPI_GETCLIENTAREAANIMATION from what
// the process read first. The user's profile, where Wine keeps the setting (bit 0x02 of the fifth
// byte of UserPreferencesMask), follows the change: under Wine the setting is read there, so that
// the window follows it as on Windows.
std::optional<bool> WineProfileAnimations() {
    BYTE mask[8]{};
    DWORD size = sizeof mask;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"UserPreferencesMask",
                     RRF_RT_REG_BINARY, nullptr, mask, &size) != ERROR_SUCCESS ||
        size < 5) {
        return std::nullopt;
    }
    return (mask[4] & 0x02) != 0;
}

}  // namespace

// Without an answer there is no wish for fewer animations.
Motion ReadDesktopMotion() {
    std::optional<bool> animations = RunsOnWine() ? WineProfileAnimations() : std::nullopt;
    if (!animations) animations = SystemAnimations();
    return animations.value_or(true) ? Motion::Full : Motion::Reduced;
}

}  // namespace mojitally::Gui
