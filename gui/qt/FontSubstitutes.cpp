#include "gui/qt/FontSubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <stdexcept>

#include "platform/os/ProgramIdentity.h"

namespace mojitally::Gui {
namespace {

QString ToQString(std::u16string_view name) {
    return QString::fromUtf16(name.data(), qsizetype(name.size()));
}

// Debian's IPAex Gothic, then other common Japanese Gothic families.
const QStringList JapaneseSubstitutes{"IPAexGothic", "IPAGothic", "Noto Sans CJK JP", "VL Gothic",
                                      "TakaoGothic"};

}  // namespace

void InstallFontSubstitutes(const QByteArray& iconFont) {
    for (auto name : Platform::Identity::JapaneseUiFonts)
        QFont::insertSubstitutions(ToQString(name), JapaneseSubstitutes);
    const int id = QFontDatabase::addApplicationFontFromData(iconFont);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) throw std::runtime_error("The icon font could not be loaded");
    for (auto name : Platform::Identity::IconFonts)
        QFont::insertSubstitution(ToQString(name), families.first());
}

// Fonts are installed before the first paint and stay, so each answer is kept.
QString InstalledFamily(const QString& family) {
    static QHash<QString, QString> installed;
    if (const auto known = installed.constFind(family); known != installed.constEnd()) {
        return *known;
    }
    QString found = family;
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
