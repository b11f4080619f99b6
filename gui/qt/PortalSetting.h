#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

namespace mojitally::Gui {

// One setting that the desktop's settings portal (org.freedesktop.portal.Settings on the session
// bus) holds, as the portal answers for programs sandboxed or not. The setting is asked for at
// once, without waiting for the answer; `answered` receives it when it comes, and again whenever
// the portal announces a change. Without a bus or a portal, or when the portal holds no such
// setting, `unanswered` is called instead, once, from the message loop.
class PortalSetting : public QObject {
    Q_OBJECT

  public:
    using Answered = std::function<void(const QVariant& value)>;

    PortalSetting(QString group, QString key, Answered answered, std::function<void()> unanswered);

  private slots:
    // The portal's signal SettingChanged(group, key, value).
    void SettingChanged(const QDBusMessage& signal);

  private:
    QString group_;
    QString key_;
    Answered answered_;
    std::function<void()> unanswered_;
};

}  // namespace mojitally::Gui
