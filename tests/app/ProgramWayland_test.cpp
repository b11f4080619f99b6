#include <gtest/gtest.h>

#include <QFileInfo>

#include "tests/app/ProgramFixture.h"
#include "tests/app/Weston.h"

using namespace mojitally;

namespace {

using mojitally::TestSupport::Eventually;
using mojitally::TestSupport::Weston;

enum class Shown { OnX11, OnWayland };

// What WAYLAND_DISPLAY holds: the compositor's socket, nothing (as `env -u WAYLAND_DISPLAY`
// leaves it to force a program onto X11), or a socket nobody listens on.
enum class Compositor { Named, Unset, Unreachable };

// A Wayland session as the program finds it.
struct Session {
    const char* name;
    Weston::X11 x11;
    // QT_QPA_PLATFORM as the user set it; empty when not set.
    QString platform;
    // DISPLAY naming an X server that is not there.
    bool unreachableX11;
    Compositor compositor;
    Shown expected;
};

const Session Sessions[] = {
    {"XwaylandOffered", Weston::X11::Xwayland, "", false, Compositor::Named, Shown::OnX11},
    {"XwaylandOfferedWaylandUnset", Weston::X11::Xwayland, "", false, Compositor::Unset,
     Shown::OnX11},
    {"XwaylandOfferedWaylandUnreachable", Weston::X11::Xwayland, "", false, Compositor::Unreachable,
     Shown::OnX11},
    {"XwaylandOfferedWaylandChosen", Weston::X11::Xwayland, "wayland", false, Compositor::Named,
     Shown::OnWayland},
    {"WaylandOnly", Weston::X11::None, "", false, Compositor::Named, Shown::OnWayland},
    {"X11NamedButUnreachable", Weston::X11::None, "", true, Compositor::Named, Shown::OnWayland},
};

void PrintTo(const Session& session, std::ostream* out) {
    *out << session.name;
}

// The name of the desktop entry the package installs, without ".desktop".
QByteArray DesktopEntryName() {
    return QFileInfo(MOJITALLY_DESKTOP_ENTRY).completeBaseName().toUtf8();
}

class ProgramWayland : public TestSupport::ProgramRun, public testing::WithParamInterface<Session> {
  protected:
    ProgramWayland() : weston(GetParam().x11) {}
    ~ProgramWayland() override { StopProgram(); }

    // Starts the program in the session, with its Wayland requests written to standard error.
    void Start() {
        QProcessEnvironment environment = weston.Environment();
        environment.insert("WAYLAND_DEBUG", "client");
        if (!GetParam().platform.isEmpty()) {
            environment.insert("QT_QPA_PLATFORM", GetParam().platform);
        }
        if (GetParam().compositor == Compositor::Unset) environment.remove("WAYLAND_DISPLAY");
        if (GetParam().compositor == Compositor::Unreachable) {
            environment.insert("WAYLAND_DISPLAY", "wayland-gone");
        }
        if (GetParam().unreachableX11) {
            environment.insert("DISPLAY", QString::fromStdString(home / "no-x-server:0"));
        }
        program.setProcessChannelMode(QProcess::SeparateChannels);
        StartIn(environment, {"12345"});
    }

    // Whether the program has given the compositor a titled top-level window with a picture.
    bool ShownOnWayland() {
        program.waitForReadyRead(50);
        errors += program.readAllStandardError();
        return errors.contains("set_title(\"FormMain\")") && errors.contains(".attach(wl_buffer@");
    }

    Weston weston;
    QByteArray errors;
};

// On X11 nothing is said on standard error: no platform was tried and given up. On Wayland the
// compositor is told the app id by which it finds the installed desktop entry, its name and its
// icon.
TEST_P(ProgramWayland, GoesToXwaylandToBeCentredUnlessThePlatformIsChosen) {
    Start();
    if (GetParam().expected == Shown::OnX11) {
        const TestSupport::XDisplay& x = weston.Xwayland();
        const qulonglong window = x.WaitForWindow("FormMain");
        ASSERT_NE(window, 0u) << program.readAllStandardError().toStdString();
        // Weston's window manager may map it at its own place first.
        const QRect centred((1280 - 570) / 2, (1024 - 460) / 2, 570, 460);
        EXPECT_TRUE(Eventually([&] { return x.Geometry(window) == centred; }))
            << "at " << x.Geometry(window).topLeft().x() << "," << x.Geometry(window).topLeft().y();
        EXPECT_EQ(program.readAllStandardError().toStdString(), "");
    } else {
        EXPECT_TRUE(Eventually([&] { return ShownOnWayland(); }, 20000))
            << errors.right(2000).toStdString();
        EXPECT_TRUE(errors.contains("set_app_id(\"" + DesktopEntryName() + "\")"))
            << errors.right(2000).toStdString();
        if (!weston.Xwayland().Display().isEmpty()) {
            EXPECT_FALSE(weston.Xwayland().HasWindow("FormMain"));
        }
    }
    EXPECT_EQ(program.state(), QProcess::Running);
}

INSTANTIATE_TEST_SUITE_P(Sessions, ProgramWayland, testing::ValuesIn(Sessions),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
