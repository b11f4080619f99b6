#pragma once

#include "gui/core/FormLayout.h"

namespace Form_MojitallyMain {

// The congratulation window as declared data: its properties, its three controls and the names
// of the handlers bound to their events.
const Gui::FormLayout& MainLayout();

}  // namespace Form_MojitallyMain
