#pragma once

namespace mojitally::Gui {

// Chooses Qt's window-system platform before the application object exists. A Wayland
// compositor places its clients' windows where it likes, so wherever X11 is named (DISPLAY: an
// X11 session, or Xwayland in a Wayland one) the window goes there to be centred as everywhere
// else, with Wayland left as the fall-back only where a compositor answers on WAYLAND_DISPLAY.
// A platform the user named in QT_QPA_PLATFORM is kept.
void ChoosePlatform();

}  // namespace mojitally::Gui
