#pragma once

#include <QProcess>
#include <QString>

#include "tests/app/XServer.h"
#include "tests/support/TempDir.h"

namespace mojitally::TestSupport {

// A session bus of its own with the desktop's settings portal on it, as GNOME runs it: the
// portal's service (xdg-desktop-portal) and its GTK backend, which serves the settings from
// GSettings, here from the keyfile backend in a folder of its own. The bus starts no service
// itself: every process is this object's, stopped by it.
class SettingsPortal {
  public:
    // The backend is a GTK program on the display `x`.
    explicit SettingsPortal(const XDisplay& x);
    ~SettingsPortal();
    SettingsPortal(const SettingsPortal&) = delete;
    SettingsPortal& operator=(const SettingsPortal&) = delete;

    // Writes GNOME's enable-animations to the portal's GSettings and waits until the portal
    // answers it; false when it never did.
    bool SetAnimations(bool enabled);
    // The address of the bus, for DBUS_SESSION_BUS_ADDRESS.
    const QString& Address() const { return address_; }

  private:
    // Starts one of the session's processes; false when it would not.
    bool Start(QProcess& process, const QString& program, const QStringList& arguments);
    QString Call(const QStringList& call) const;

    const XDisplay& x_;
    TempDir dir_;
    QString address_;
    QProcess bus_;
    QProcess backend_;
    QProcess portal_;
};

}  // namespace mojitally::TestSupport
