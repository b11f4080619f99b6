#include "gui/qt/KdeAnimationSpeed.h"

#include <QDBusConnection>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <utility>

namespace mojitally::Gui {
namespace {

// A list of names: "KDE" alone, or beside others.
bool DesktopIsKde() {
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':');
    return desktops.contains("KDE", Qt::CaseInsensitive);
}

// kdeglobals is an INI file in the form QSettings reads; each file of the path is read alone,
// as KDE reads the user's entry over the system's.
std::optional<double> ReadFactor() {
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

}  // namespace

// The announcement names the groups and keys that changed; any change of kdeglobals is read
// again whole, which costs less than taking the list apart. QtDBus hands a slot that takes the
// message every signal of that name, whatever its arguments.
KdeAnimationSpeed::KdeAnimationSpeed(std::function<void()> changed) : changed_(std::move(changed)) {
    if (!DesktopIsKde()) return;
    factor_ = ReadFactor();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        bus.connect(QString(), "/kdeglobals", "org.kde.kconfig.notify", "ConfigChanged", this,
                    SLOT(ConfigChanged(QDBusMessage)));
    }
}

void KdeAnimationSpeed::ConfigChanged(const QDBusMessage&) {
    factor_ = ReadFactor();
    changed_();
}

}  // namespace mojitally::Gui
