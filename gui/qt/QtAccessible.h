#pragma once

#include <cstddef>

class QWidget;

namespace mojitally::Gui {

// Makes Qt's accessibility layer, which carries it to AT-SPI, present each form host as a window
// named by its form's description (Form::Accessible) with the described parts as its children:
// text, check boxes with their state, buttons. Assistive technology's action on a part is the
// form's (Form::Activate), run from the message loop as a click would be.
void InstallAccessibility();

// Announce that part `part` of the form that `window` shows has taken the accessible focus
// (while the window has the keyboard focus), and that its state has changed.
void AnnounceFocus(QWidget& window, size_t part);
void AnnounceStateChange(QWidget& window, size_t part);

}  // namespace mojitally::Gui
