#pragma once

namespace mojitally::Gui {

// How much a window may move on its own: the desktop can ask for fewer animations, for people
// whom motion on the screen distracts or makes unwell. Then an animation shows one still frame.
enum class Motion { Full, Reduced };

}  // namespace mojitally::Gui
