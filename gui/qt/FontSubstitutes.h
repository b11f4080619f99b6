#pragma once

#include <QByteArray>
#include <QString>

#include "gui/core/FontFamilies.h"

namespace mojitally::Gui {

// Makes the Windows font names the window asks for resolve to fonts of this system: the
// Japanese UI families to an installed Japanese Gothic, the icon families to the icon font given
// as bytes. Throws std::runtime_error when the icon font cannot be loaded. Needs the application
// object.
void InstallFontSubstitutes(const QByteArray& iconFont, const FontFamilies& families);

// The first of `family` and its substitutes that this system has, else `family` itself. Qt
// tries a missing family's fallbacks, a costly fontconfig sort, before its substitutes.
QString InstalledFamily(const QString& family);

}  // namespace mojitally::Gui
