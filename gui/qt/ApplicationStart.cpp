#include "gui/qt/ApplicationStart.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/os/ProgramIdentity.h"

namespace mojitally::Gui {
namespace {

// A message Qt gave while the application object was being made, kept until it is known
// whether the start failed.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

std::vector<HeldMessage>& Held() {
    static std::vector<HeldMessage> held;
    return held;
}

std::string Described(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(name) + "=" + value : std::string(name) + " not set";
}

// What the environment asked Qt to open: "DISPLAY=:1, WAYLAND_DISPLAY not set".
std::string DisplaysAskedFor() {
    std::string asked = Described("DISPLAY") + ", " + Described("WAYLAND_DISPLAY");
    if (std::getenv("QT_QPA_PLATFORM")) asked = Described("QT_QPA_PLATFORM") + ", " + asked;
    return asked;
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        Held().push_back(
            {type, context.file, context.function, context.category, context.line, text});
        return;
    }
    // The platform plugins' own messages would only confuse: they suggest reinstalling.
    std::fprintf(stderr, "%s: cannot open a display (%s)\n", Platform::Identity::CommandName,
                 DisplaysAskedFor().c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrEnd);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : Held()) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    Held().clear();
    return application;
}

}  // namespace mojitally::Gui
