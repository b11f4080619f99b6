#pragma once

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

}  // namespace mojitally::Platform::Identity
