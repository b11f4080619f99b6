#pragma once

#include <array>
#include <string_view>

// The font families the window asks for by their Windows names. Each host makes them resolve to
// fonts it has: the Japanese UI fonts to a Japanese Gothic, the icon fonts to the program's own
// icon font where the system lacks them.
namespace Gui {

inline constexpr std::array<std::u16string_view, 2> JapaneseUiFonts{u"游ゴシック", u"Yu Gothic UI"};
inline constexpr std::array<std::u16string_view, 2> IconFonts{u"Segoe Fluent Icons",
                                                              u"Segoe MDL2 Assets"};

}  // namespace Gui
