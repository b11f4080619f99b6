/*
 * Registers Qt font substitutions so that the Windows family names the window asks for resolve to
 * installed fonts. It also answers which family a name really resolves to. Those answers are
 * cached for good, so InstallFontSubstitutes has to run before InstalledFamily is first asked.
 */
#include "gui/qt/FontSubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <stdexcept>

namespace mojitally::Gui {
namespace {

// Debian's IPAex Gothic, then other common Japanese Gothic families.
const QStringList JapaneseSubstitutes{"IPAexGothic", "IPAGothic", "Noto Sans CJK JP", "VL Gothic",
                                      "TakaoGothic"};

}  // namespace

void InstallFontSubstitutes(const QByteArray& iconFont, const FontFamilies& families) {
    // Each Japanese UI name gets the whole Gothic list, to be tried in its order.
    for (const std::u16string& name : families.JapaneseUi)
        QFont::insertSubstitutions(QString::fromStdU16String(name), JapaneseSubstitutes);
    const int id = QFontDatabase::addApplicationFontFromData(iconFont);
    const QStringList loaded = QFontDatabase::applicationFontFamilies(id);
    // A failed load gives an id with no families, so an empty list means the bytes held no usable
    // font.
    if (loaded.isEmpty()) throw std::runtime_error("The icon font could not be loaded");
    // Every icon name maps to the first family the icon font data provides.
    for (const std::u16string& name : families.Icons)
        QFont::insertSubstitution(QString::fromStdU16String(name), loaded.first());
}

// Fonts are installed before the first paint and stay, so each answer is kept.
QString InstalledFamily(const QString& family) {
    static QHash<QString, QString> installed;
    if (const auto known = installed.constFind(family); known != installed.constEnd()) {
        return *known;
    }
    QString found = family;
    // For a family this system lacks whose first installed substitute is IPAexGothic, IPAexGothic
    // is returned and cached for that family.
    for (const QString& name : QStringList{family} + QFont::substitutes(family)) {
        if (QFontDatabase::hasFamily(name)) {
            found = name;
            break;
        }
    }
    installed.insert(family, found);
    return found;
}

}  // namespace mojitally::Gui
