#pragma once

#include <optional>

namespace Gui {

// KDE's animation speed when the desktop is KDE (XDG_CURRENT_DESKTOP): the factor by which
// animations last longer, 0 for none at all, from [KDE] AnimationDurationFactor in the first
// kdeglobals along the configuration path that has it (the user's, then the system's). None on
// another desktop or without such an entry.
std::optional<double> KdeAnimationDurationFactor();

}  // namespace Gui
