#pragma once

#include "gui/core/FontFamilies.h"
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

// The families of the message and of the labels, by their Windows names.
inline constexpr char16_t MessageFont[] = u"游ゴシック";
inline constexpr char16_t LabelFont[] = u"Yu Gothic UI";
// Every family the window asks for, for the host to resolve: the two above and the icon font of
// this system (Unit_Type::IconFontName, so once the modules have started).
Gui::FontFamilies WindowFonts();

}  // namespace mojitally::Form_MojitallyMain
