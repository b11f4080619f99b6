#include <gtest/gtest.h>

#include "tests/app/ProgramFixture.h"

using namespace mojitally;

// So that a failure shows where the window stood.
void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.width() << "x" << rect.height() << "+" << rect.x() << "+" << rect.y();
}

namespace {

using mojitally::TestSupport::Eventually;

// A desktop the window opens on: the X screen, its monitors, its resolution, a panel along its
// top edge from panelLeft rightwards, the work areas a desktop publishes on the root window, and
// where the pointer rests.
struct Desk {
    const char* name;
    QString screen;
    // Arguments of `xrandr --setmonitor` each; a name beginning with "*" is the primary monitor.
    std::vector<QStringList> monitors;
    QString resources;
    int panelHeight;
    QPoint pointer;
    QRect expected;
    int panelLeft = 0;
    // Name, format and value of each, as `xprop -set` takes them.
    std::vector<QStringList> rootProperties = {};
};

// Two monitors of 1280 x 1024, the primary one on the right.
const std::vector<QStringList> PrimaryOnTheRight = {{"L", "1280/338x1024/270+0+0", "screen"},
                                                    {"*R", "1280/338x1024/270+1280+0", "none"}};

const Desk Desks[] = {
    {"PrimaryMonitorRightPointerLeft",
     "3200x1080x24",
     {{"L", "1600/423x1080/286+0+0", "screen"}, {"*R", "1600/423x1080/286+1600+0", "none"}},
     "",
     0,
     {100, 100},
     {1600 + 515, 310, 570, 460}},
    {"PrimaryMonitorLeftPointerRight",
     "3200x1080x24",
     {{"*L", "1600/423x1080/286+0+0", "screen"}, {"R", "1600/423x1080/286+1600+0", "none"}},
     "",
     0,
     {2400, 500},
     {515, 310, 570, 460}},
    {"PanelAlongTheTop", "1280x1024x24", {}, "", 100, {640, 50}, {355, 100 + 232, 570, 460}},
    // At 192 dots per inch the window is 1140 x 920 pixels on a screen of 720 rows.
    {"TooSmallAtDoubleScale", "1280x720x24", {}, "Xft.dpi: 192\n", 0, {0, 0}, {70, 0, 1140, 920}},
    {"TooSmallBelowAPanel", "1280x720x24", {}, "Xft.dpi: 192\n", 40, {0, 0}, {70, 40, 1140, 920}},
    // Openbox cuts the panel's height off the whole screen's one work area.
    {"PanelOnTheRightHandPrimary",
     "2560x1024x24",
     PrimaryOnTheRight,
     "",
     32,
     {100, 100},
     {1280 + 355, 32 + 266, 570, 460},
     1280},
    {"PanelOnTheRightHandPrimaryAtDoubleScale",
     "2560x1024x24",
     PrimaryOnTheRight,
     "Xft.dpi: 192\n",
     32,
     {100, 100},
     {1280 + 70, 68, 1140, 920},
     1280},
    // GNOME publishes one work area a monitor for each desktop; the one of the current desktop
    // counts, before the whole screen's.
    {"GnomeWorkAreasOfTheCurrentDesktop",
     "2560x1024x24",
     PrimaryOnTheRight,
     "",
     0,
     {100, 100},
     {1280 + 355, 32 + 266, 570, 460},
     0,
     {{"_NET_CURRENT_DESKTOP", "32c", "1"},
      {"_NET_WORKAREA", "32c", "0, 0, 2560, 1024, 0, 0, 2560, 1024"},
      {"_GTK_WORKAREAS_D0", "32c", "0, 0, 1280, 1024, 1280, 100, 1280, 924"},
      {"_GTK_WORKAREAS_D1", "32c", "0, 0, 1280, 1024, 1280, 32, 1280, 992"}}},
};

void PrintTo(const Desk& desk, std::ostream* out) {
    *out << desk.name;
}

class ProgramPlacement : public TestSupport::Program, public testing::WithParamInterface<Desk> {
  protected:
    ProgramPlacement() : Program(GetParam().screen) {}

    ~ProgramPlacement() override {
        if (panel_.state() != QProcess::NotRunning) {
            panel_.kill();
            panel_.waitForFinished();
        }
    }

    // A window along the top edge that reserves its height there, as a desktop's panel does,
    // under a window manager that keeps the work area free of it.
    void StartPanel(int height, int left) {
        ASSERT_TRUE(x.StartWindowManager());
        panel_.setProcessEnvironment(x.Environment());
        panel_.start("xmessage", {"-title", "Panel", "-geometry", "200x40+0+0", "panel"});
        ASSERT_TRUE(panel_.waitForStarted());
        const qulonglong window = x.WaitForWindow("Panel");
        ASSERT_NE(window, 0u) << "no panel window";
        // Left, right, top, bottom, then the start and end of each along its edge.
        const QString strut =
            QString("0, 0, %1, 0, 0, 0, 0, 0, %2, 10000, 0, 0").arg(height).arg(left);
        x.Run("xprop", {"-id", QString::number(window), "-f", "_NET_WM_STRUT_PARTIAL", "32c",
                        "-set", "_NET_WM_STRUT_PARTIAL", strut});
        const QString workArea = QString("= 0, %1,").arg(height);
        ASSERT_TRUE(Eventually([&] {
            return x.Run("xprop", {"-root", "_NET_WORKAREA"}).contains(workArea);
        })) << "the window manager keeps no work area below the panel";
    }

  private:
    QProcess panel_;
};

TEST_P(ProgramPlacement, CentresOnThePrimaryMonitorsWorkAreaTopEdgeIn) {
    const Desk& desk = GetParam();
    for (const QStringList& monitor : desk.monitors) {
        x.Run("xrandr", QStringList{"--setmonitor"} + monitor);
    }
    if (!desk.resources.isEmpty()) x.LoadResources(desk.resources);
    if (desk.panelHeight > 0) {
        ASSERT_NO_FATAL_FAILURE(StartPanel(desk.panelHeight, desk.panelLeft));
    }
    for (const QStringList& property : desk.rootProperties) {
        x.Run("xprop", {"-root", "-f", property[0], property[1], "-set", property[0], property[2]});
    }
    x.Run("xdotool",
          {"mousemove", QString::number(desk.pointer.x()), QString::number(desk.pointer.y())});

    Start({"12345"});
    const qulonglong window = x.WaitForWindow("FormMain");
    ASSERT_NE(window, 0u) << program.readAllStandardError().toStdString();
    EXPECT_EQ(x.Geometry(window), desk.expected)
        << x.Run("xrandr", {"--listmonitors"}).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Desks, ProgramPlacement, testing::ValuesIn(Desks),
                         [](const auto& desk) { return std::string(desk.param.name); });

}  // namespace
