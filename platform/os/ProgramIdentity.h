#pragma once

#include <array>
#include <string_view>

// The names by which the program shows itself, each stated here alone: the window layer, the
// modules and the program take them from here.
namespace mojitally::Platform::Identity {

// The program's name in Japanese, the language of its window, as its desktop entry gives it,
// and in English.
inline constexpr char16_t JapaneseName[] = u"モジタリー";
inline constexpr char16_t EnglishName[] = u"Mojitally";
// The command, which also begins every line the program writes on standard error
// ("mojitally: ...").
inline constexpr char CommandName[] = "mojitally";
// Set to a non-empty value, it keeps the program's error dialogs shut, for tests that cannot
// answer them; the error is still written on standard error.
inline constexpr char NoErrorDialogVariable[] = "MOJITALLY_NO_ERROR_DIALOG";

// The font families the window asks for, by their Windows names: the message's, the labels',
// and the icon fonts of Windows 11 and of Windows 10. Each host makes them resolve to fonts it
// has: the Japanese ones to a Japanese Gothic, the icon fonts to the program's own icon font
// where the system lacks them.
inline constexpr char16_t MessageFont[] = u"游ゴシック";
inline constexpr char16_t LabelFont[] = u"Yu Gothic UI";
inline constexpr char16_t Windows11IconFont[] = u"Segoe Fluent Icons";
inline constexpr char16_t Windows10IconFont[] = u"Segoe MDL2 Assets";
inline constexpr std::array<std::u16string_view, 2> JapaneseUiFonts{MessageFont, LabelFont};
inline constexpr std::array<std::u16string_view, 2> IconFonts{Windows11IconFont, Windows10IconFont};

}  // namespace mojitally::Platform::Identity
