#include "gui/qt/PortalSetting.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <utility>

namespace mojitally::Gui {
namespace {

constexpr char Service[] = "org.freedesktop.portal.Desktop";
constexpr char Path[] = "/org/freedesktop/portal/desktop";
constexpr char Interface[] = "org.freedesktop.portal.Settings";

// Read answers a variant that portals before version 2 of the interface wrap in a second one.
QVariant Unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
    return value;
}

}  // namespace

// The bus starts the portal when it is not running yet, which may take a while: the answer is
// awaited in the message loop. A change is taken from the portal's own name only.
PortalSetting::PortalSetting(QString group, QString key, Answered answered,
                             std::function<void()> unanswered)
    : group_(std::move(group)),
      key_(std::move(key)),
      answered_(std::move(answered)),
      unanswered_(std::move(unanswered)) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QMetaObject::invokeMethod(this, unanswered_, Qt::QueuedConnection);
        return;
    }
    // QtDBus finds the slot by its signature as written here.
    bus.connect(Service, Path, Interface, "SettingChanged", this,
                SLOT(SettingChanged(QDBusMessage)));
    QDBusMessage read = QDBusMessage::createMethodCall(Service, Path, Interface, "Read");
    read << group_ << key_;
    auto* reply = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(reply, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusMessage answer = call->reply();
        if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()) {
            answered_(Unwrapped(answer.arguments().constFirst()));
        } else {
            unanswered_();
        }
    });
}

void PortalSetting::SettingChanged(const QDBusMessage& signal) {
    const QList<QVariant> arguments = signal.arguments();
    if (arguments.size() == 3 && arguments[0] == group_ && arguments[1] == key_) {
        answered_(Unwrapped(arguments[2]));
    }
}

}  // namespace mojitally::Gui
