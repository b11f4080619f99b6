#include "tests/app/XServer.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

namespace mojitally::TestSupport {

XServer::XServer(const QString& screen) : server_({}, screen.toStdString()) {
    display_ = QString::fromStdString(server_.Display());
}

XServer::~XServer() {
    if (windowManager_.state() != QProcess::NotRunning) {
        windowManager_.terminate();
        windowManager_.waitForFinished(5000);
    }
}

QProcessEnvironment XDisplay::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display_);
    environment.remove("QT_QPA_PLATFORM");
    return environment;
}

bool XServer::StartWindowManager() {
    windowManager_.setProcessEnvironment(Environment());
    windowManager_.start("openbox", {});
    if (!windowManager_.waitForStarted()) return false;
    // Openbox can start its event loop with events it read while starting still queued, and
    // then handles none (a window mapped meanwhile stays unmapped) until another event wakes
    // it. So it counts as ready once it has done what a new event asked: a request for one
    // desktop, sent again until the count reads 1, wakes it each time.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
        Run("xdotool", {"set_num_desktops", "1"});
        if (Run("xprop", {"-root", "_NET_NUMBER_OF_DESKTOPS"}).contains("= 1")) return true;
        QThread::msleep(20);
    }
    return false;
}

QString XDisplay::Run(const QString& program, const QStringList& arguments, int timeoutMs) const {
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.start(program, arguments);
    if (!tool.waitForFinished(timeoutMs)) tool.kill();
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

void XServer::LoadResources(const QString& resources) const {
    server_.LoadResources(resources.toStdString());
}

qulonglong XDisplay::WaitForWindow(const QString& title) const {
    const QString found =
        Run("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"});
    return found.split('\n').first().toULongLong();
}

bool XDisplay::HasWindow(const QString& title) const {
    return !Run("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"})
                .trimmed()
                .isEmpty();
}

QRect XDisplay::Geometry(qulonglong window) const {
    const QString info = Run("xwininfo", {"-id", QString::number(window)});
    auto field = [&](const char* name) {
        const QRegularExpression pattern(QString(name) + ":\\s+(-?\\d+)");
        return pattern.match(info).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                 field("Height"));
}

QImage XDisplay::Screenshot(qulonglong window) const {
    QProcess import;
    import.setProcessEnvironment(Environment());
    import.start("import", {"-window", QString::number(window), "png:-"});
    import.waitForFinished(20000);
    return QImage::fromData(import.readAllStandardOutput(), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace mojitally::TestSupport
