#include "gui/qt/KdeAnimationSpeed.h"

#include <QSettings>
#include <QStandardPaths>
#include <QString>

namespace Gui {
namespace {

// A list of names: "KDE" alone, or beside others.
bool DesktopIsKde() {
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':');
    return desktops.contains("KDE", Qt::CaseInsensitive);
}

}  // namespace

// kdeglobals is an INI file in the form QSettings reads; each file of the path is read alone,
// as KDE reads the user's entry over the system's.
std::optional<double> KdeAnimationDurationFactor() {
    if (!DesktopIsKde()) return std::nullopt;
    const QStringList files =
        QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, "kdeglobals");
    for (const QString& file : files) {
        const QSettings settings(file, QSettings::IniFormat);
        bool number = false;
        const double factor = settings.value("KDE/AnimationDurationFactor").toDouble(&number);
        if (number) return factor;
    }
    return std::nullopt;
}

}  // namespace Gui
