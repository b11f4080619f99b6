/*
 * Feeds sequences of pointer events through a RecordingHost into the real form. It then checks the
 * log of what the form asked of the window system, the close button's y, the hover flag and the
 * check box. Each Scenario row lists its events and expected results; the defaults are the button
 * at home y 376, no hover, unticked, and a host that performs the system move. The
 * OnProcessMessages hook logs the button's y at the moment the form processes messages, just
 * before it closes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Form_MojitallyMain.h"
#include "tests/gui/core/RecordingHost.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

namespace {

using mojitally::Form_MojitallyMain::TFormMojitallyMain;
using mojitally::Gui::MouseButton;
using mojitally::Gui::PointerAction;
using mojitally::Gui::PointerEvent;

constexpr MouseButton Primary = MouseButton::Primary;
constexpr MouseButton Secondary = MouseButton::Secondary;

PointerEvent Press(float x, float y, MouseButton button = Primary) {
    return {PointerAction::Press, button, x, y};
}
// The trailing true marks the press as the second press of a double click.
PointerEvent DoublePress(float x, float y) {
    return {PointerAction::Press, Primary, x, y, true};
}
PointerEvent Move(float x, float y) {
    return {PointerAction::Move, Primary, x, y};
}
PointerEvent Release(float x, float y, MouseButton button = Primary) {
    return {PointerAction::Release, button, x, y};
}
// A leave event carries only its action.
PointerEvent Leave() {
    return {PointerAction::Leave};
}

// Events in client coordinates driven into the real window; the state it ends in and what it
// asked of the window system. The close button lies at (408, 376)-(521, 426), the check box at
// (48, 384)-(225, 417), the animation at (112, 93)-(462, 328); the message starts at y = 40.
struct Scenario {
    const char* name;
    std::vector<PointerEvent> events;
    std::string log;
    // The button's home y is 376. A press on it released elsewhere leaves it 8 lower at 384, and a
    // press elsewhere released on it shows it 8 higher at 368 before closing.
    float buttonY = 376;
    bool hover = false;
    bool checked = false;
    // When false, the host declines the system move, so the form moves the window itself and logs
    // each step.
    bool systemMove = true;
};

// Presses at y 50 or less drag with either button and in any column, even above the close button;
// y 51 does not. The drag without the system move releases over the close button without reaching
// it, so only the hover's invalidate follows. Closing always logs process, the button's y, a 200
// sleep and close, in that order.
const Scenario Scenarios[] = {
    {"press at y 50 drags", {Press(300, 50)}, "system move;"},
    {"press at y 51 does nothing", {Press(300, 51)}, ""},
    {"secondary press in the band drags", {Press(300, 10, Secondary)}, "system move;"},
    {"press on the top of the message drags", {Press(285, 45)}, "system move;"},
    {"press lower on the message does nothing", {Press(285, 60)}, ""},
    {"press in the band over the close button's column drags", {Press(450, 50)}, "system move;"},
    {"drag without the system's move follows the pointer, reaching no handler",
     {Press(300, 50), Move(350, 100), Move(450, 400), Release(450, 400), Move(450, 400)},
     "no system move;move 405,332;move 555,682;invalidate;",
     376,
     true,
     false,
     false},
    {"hover on once and off once",
     {Move(450, 400), Move(460, 410), Move(300, 200), Move(310, 210)},
     "invalidate;invalidate;"},
    {"leaving the window from the button clears the hover",
     {Move(450, 400), Leave()},
     "invalidate;invalidate;"},
    {"crossing the animation clears the hover",
     {Move(450, 400), Move(400, 300)},
     "invalidate;invalidate;"},
    {"moves over the check box keep the hover",
     {Move(450, 400), Move(100, 400)},
     "invalidate;",
     376,
     true},
    {"press and release on the button closes",
     {Press(450, 400), Release(450, 400)},
     "invalidate;invalidate;process;button at 376;sleep 200;close;"},
    {"secondary press and release on the button closes",
     {Press(450, 400, Secondary), Release(450, 400, Secondary)},
     "invalidate;invalidate;process;button at 376;sleep 200;close;"},
    {"press on the button released elsewhere stays open 8 lower",
     {Press(450, 400), Release(300, 200)},
     "invalidate;",
     384},
    {"press on the button released outside the window stays open 8 lower",
     {Press(450, 400), Release(-20, 500)},
     "invalidate;",
     384},
    {"a later press and release goes 8 further down and back up, then closes",
     {Press(450, 400), Release(300, 200), Press(450, 410), Release(450, 410)},
     "invalidate;invalidate;invalidate;process;button at 384;sleep 200;close;",
     384},
    {"press in the button's top 8 rows releases on the window",
     {Press(450, 383), Release(450, 383)},
     "invalidate;",
     384},
    {"press elsewhere released on the button closes 8 above home",
     {Press(300, 200), Release(450, 400)},
     "invalidate;process;button at 368;sleep 200;close;",
     368},
    {"click on the check box toggles it",
     {Press(100, 400), Release(110, 410)},
     "invalidate;focus 1;state 1;",
     376,
     false,
     true},
    {"secondary click does not toggle",
     {Press(100, 400, Secondary), Release(100, 400, Secondary)},
     ""},
    {"press on the check box released outside it does not toggle",
     {Press(100, 400), Release(300, 400)},
     ""},
    {"press outside released on the check box does not toggle",
     {Press(300, 400), Release(100, 400)},
     ""},
    {"double click toggles once",
     {Press(100, 400), Release(100, 400), DoublePress(100, 400), Release(100, 400)},
     "invalidate;focus 1;state 1;",
     376,
     false,
     true},
};

TEST(WindowPointer, Scenarios) {
    for (const Scenario& row : Scenarios) {
        SCOPED_TRACE(row.name);
        TestSupport::TempHome home;
        std::filesystem::create_directories(home.Dir() / "Kakisora3");
        TestSupport::RecordingHost host;
        TFormMojitallyMain form(host);
        // The log is cleared after construction, so it holds only what the events ask for.
        host.Log.clear();  // what the events ask, without the opening of the animation
        host.SystemMove = row.systemMove;
        // The hook records where the button stands at the moment the form processes messages.
        host.OnProcessMessages = [&] {
            host.Log += "button at " + std::to_string(int(form.ImageCloseButton->Position.Y)) + ";";
        };
        // Route dispatches each event to the form as the window system would.
        for (const PointerEvent& event : row.events) host.Route(event);
        EXPECT_EQ(host.Log, row.log);
        EXPECT_EQ(form.ImageCloseButton->Position.Y, row.buttonY);
        EXPECT_EQ(form.CloseButtonMouseHover, row.hover);
        EXPECT_EQ(form.Checked, row.checked);
    }
}

}  // namespace
