#pragma once

#include "gui/core/FormLayout.h"

namespace mojitally::Form_MojitallyMain {

// The congratulation window as declared data: its properties, its three controls and the names
// of the handlers bound to their events.
const Gui::FormLayout& MainLayout();

// What the form paints itself, in a frame PanelInset wide: the panel, and on it the message in
// a MessageFontSize font from MessageTop down, on a line that reaches across the panel.
inline constexpr float PanelInset = 4;
inline constexpr float MessageTop = 40;
inline constexpr float MessageFontSize = 30;
// A line of the message's Japanese Gothic is about one and a half of its font size high.
inline constexpr float MessageLineHeight = MessageFontSize * 3 / 2;

}  // namespace mojitally::Form_MojitallyMain
