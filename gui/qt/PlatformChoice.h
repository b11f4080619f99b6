#pragma once

namespace mojitally::Gui {

// Chooses Qt's window-system platform before the application object exists. A Wayland
// compositor places its clients' windows where it likes, so where a Wayland session
// (WAYLAND_DISPLAY) also offers X11 (Xwayland, named by DISPLAY) the window goes there to be
// centred as everywhere else, with Wayland left as the fall-back when the X server cannot be
// reached. A platform the user named in QT_QPA_PLATFORM is kept.
void ChoosePlatform();

}  // namespace mojitally::Gui
