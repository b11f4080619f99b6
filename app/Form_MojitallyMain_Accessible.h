#pragma once

#include "gui/core/Accessible.h"

namespace Form_MojitallyMain {

class TFormMojitallyMain;

// The window as a screen reader presents it: named after the program, the message as text, the
// check box with its state and the close button, whose actions are those of a click.
Gui::AccessibleDescription AccessibleDescriptionOf(TFormMojitallyMain& form);

}  // namespace Form_MojitallyMain
