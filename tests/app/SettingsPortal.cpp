/*
 * Builds a private session bus from a written config, then starts the GTK portal backend and the
 * portal service on it only when animations are first set. SetAnimations writes GNOME's setting to
 * a GSettings keyfile in the object's own folder, waits until the backend owns its bus name,
 * starts the portal, then polls the portal's Settings.Read until it reports the new value. Call
 * runs gdbus for each query. An empty address means the bus never came up and every later step
 * fails.
 */
#include "tests/app/SettingsPortal.h"

#include <QDir>
#include <QFile>

#include "tests/app/ProgramFixture.h"

namespace mojitally::TestSupport {
namespace {

// A session bus that anyone on the machine's user may use, with no folder of services to start.
constexpr char BusConfig[] = R"(<!DOCTYPE busconfig PUBLIC
  "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
  "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// True only when every UTF-8 byte went in; WriteOnly on a QFile truncates what was there.
bool WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// A process that ignores SIGTERM for 5 s is killed.
void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

}  // namespace

SettingsPortal::SettingsPortal(const XDisplay& x) : x_(x) {
    const QString dir = QString::fromStdString(dir_.Path());
    // The bus listens on a socket it creates in the object's folder; any early return leaves
    // `address_` empty.
    if (!WriteFile(dir + "/bus.conf", QString(BusConfig).arg(dir))) return;
    if (!Start(bus_, "dbus-daemon",
               {"--config-file=" + dir + "/bus.conf", "--nofork", "--print-address=1"})) {
        return;
    }
    // With --print-address=1 the daemon writes its address as one line on standard output once it
    // listens.
    if (!bus_.waitForReadyRead(10000)) return;
    address_ = QString::fromUtf8(bus_.readLine()).trimmed();
}

// The portal and its backend go before the bus they are connected to.
SettingsPortal::~SettingsPortal() {
    Stop(portal_);
    Stop(backend_);
    Stop(bus_);
}

bool SettingsPortal::Start(QProcess& process, const QString& program,
                           const QStringList& arguments) {
    QProcessEnvironment environment = x_.Environment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", address_);
    // The keyfile backend reads $XDG_CONFIG_HOME/glib-2.0/settings/keyfile, which is where
    // SetAnimations writes.
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(dir_.Path()));
    environment.insert("GSETTINGS_BACKEND", "keyfile");
    // The portal serves this desktop's backends: GTK's says it serves GNOME.
    environment.insert("XDG_CURRENT_DESKTOP", "GNOME");
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForStarted(10000);
}

// The portal's service looks for its backends once, when it starts, so the backend goes first.
bool SettingsPortal::SetAnimations(bool enabled) {
    if (address_.isEmpty()) return false;
    const QString folder = QString::fromStdString(dir_ / "glib-2.0/settings");
    const QString value = enabled ? "true" : "false";
    if (!QDir().mkpath(folder) ||
        !WriteFile(folder + "/keyfile",
                   "[org/gnome/desktop/interface]\nenable-animations=" + value + "\n")) {
        return false;
    }
    // The backend and portal start only once; later calls just rewrite the keyfile and wait for
    // the portal to report the new value.
    if (backend_.state() == QProcess::NotRunning) {
        // Asks the bus whether the GTK backend's name has an owner yet; gdbus prints a true answer
        // as "(true,)".
        const QStringList backendOwned = {"org.freedesktop.DBus", "/org/freedesktop/DBus",
                                          "org.freedesktop.DBus.NameHasOwner",
                                          "org.freedesktop.impl.portal.desktop.gtk"};
        if (!Start(backend_, "/usr/libexec/xdg-desktop-portal-gtk", {}) ||
            !Eventually([&] { return Call(backendOwned) == "(true,)"; }, 20000) ||
            !Start(portal_, "/usr/libexec/xdg-desktop-portal", {})) {
            return false;
        }
    }
    const QStringList read = {"org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                              "org.freedesktop.portal.Settings.Read", "org.gnome.desktop.interface",
                              "enable-animations"};
    // The portal answers with a variant inside a variant, which gdbus prints as "(<<true>>,)".
    return Eventually([&] { return Call(read) == "(<<" + value + ">>,)"; }, 20000);
}

// gdbus call's answer: the destination, the object, the method and its arguments.
QString SettingsPortal::Call(const QStringList& call) const {
    QProcess gdbus;
    QProcessEnvironment environment = x_.Environment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", address_);
    gdbus.setProcessEnvironment(environment);
    // Arguments from the fourth one on are passed as the method's arguments.
    gdbus.start("gdbus", QStringList{"call", "--session", "--dest", call[0], "--object-path",
                                     call[1], "--method", call[2]} +
                             call.mid(3));
    if (!gdbus.waitForFinished(5000)) {
        gdbus.kill();
        gdbus.waitForFinished(5000);
    }
    // A failed or killed call gives empty or partial text, which matches no expected answer, so
    // Eventually keeps polling.
    return QString::fromUtf8(gdbus.readAllStandardOutput()).trimmed();
}

}  // namespace mojitally::TestSupport
