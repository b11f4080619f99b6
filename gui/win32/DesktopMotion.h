#pragma once

#include "gui/core/Motion.h"

namespace mojitally::Gui {

// How much Windows lets windows move as it stands now: reduced once "Show animations in Windows"
// (Settings, Accessibility, Visual effects) is off. Windows announces each change to every
// top-level window (WM_SETTINGCHANGE with SPI_SETCLIENTAREAANIMATION), after which this reads it
// anew.
Motion ReadDesktopMotion();

}  // namespace mojitally::Gui
