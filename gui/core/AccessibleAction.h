#pragma once

#include <string>

#include <mojitally/UserLanguage.h>
#include "gui/core/Accessible.h"

namespace mojitally::Gui {

// What assistive technology can do to a part: the click that toggles a check box or presses a
// button (Form::Activate); text has nothing.
enum class AccessibleAction { None, Toggle, Press };

AccessibleAction ActionOf(AccessibleRole role);

// The action's name as a screen reader speaks it, in `language`; empty for none.
std::u16string ActionName(AccessibleAction action, mojitally::Language language);

}  // namespace mojitally::Gui
