#pragma once

#include <QDBusMessage>
#include <QObject>
#include <functional>
#include <optional>

namespace mojitally::Gui {

// KDE's animation speed when the desktop is KDE (XDG_CURRENT_DESKTOP): the factor by which
// animations last longer, 0 for none at all, from [KDE] AnimationDurationFactor in the first
// kdeglobals along the configuration path that has it (the user's, then the system's). None on
// another desktop or without such an entry. Read again whenever KDE announces that kdeglobals
// changed, as its settings do on the session bus (KConfig's ConfigChanged on /kdeglobals).
class KdeAnimationSpeed : public QObject {
    Q_OBJECT

  public:
    // `changed` is called after each announcement, once the factor has been read again.
    explicit KdeAnimationSpeed(std::function<void()> changed);

    std::optional<double> Factor() const { return factor_; }

  private slots:
    void ConfigChanged(const QDBusMessage& signal);

  private:
    std::function<void()> changed_;
    std::optional<double> factor_;
};

}  // namespace mojitally::Gui
