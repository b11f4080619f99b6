#pragma once

#include <string>
#include <vector>

namespace mojitally::Gui {

// The font families a window asks for by their Windows names, which each host makes resolve to
// fonts it has: the Japanese UI families to a Japanese Gothic, the icon families to the
// program's own icon font where the system lacks them.
struct FontFamilies {
    std::vector<std::u16string> JapaneseUi;
    std::vector<std::u16string> Icons;
};

}  // namespace mojitally::Gui
