/*
 * Tests PointerRouter. It sends each pointer event to the topmost control under it that takes the
 * pointer, in that control's own coordinates, or otherwise to the form's handlers. A primary press
 * and release on one control make a click. While a drag is under way, every event goes to the
 * router instead, and only moves reach the follower, as an offset from where the drag began.
 */
#include "gui/core/PointerRouter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace mojitally::Gui;

// Two controls taking the pointer, the second above the first where they overlap, and one
// control the pointer passes through; every handler writes down what it received.
class Routing : public testing::Test {
  protected:
    Routing() {
        Add("lower", {10, 10}, PointerEvents::Take);
        Add("upper", {20, 20}, PointerEvents::Take);
        Add("glass", {50, 50}, PointerEvents::PassThrough);
        formDown = Recorder("form down");
        formMove = Recorder("form move");
    }

    void Add(const std::string& name, PointF at, PointerEvents pointer) {
        // Each control is 20 x 20, so on both axes lower covers 10 to 30, upper 20 to 40 and glass
        // 50 to 70.
        auto control = std::make_unique<Control>(name, at, 20, 20, pointer);
        control->OnMouseDown = Recorder(name + " down");
        control->OnMouseMove = Recorder(name + " move");
        control->OnMouseUp = Recorder(name + " up");
        control->OnClick = [this, name] { log += name + " click;"; };
        controls.push_back(std::move(control));
    }

    // Coordinates are cut to whole numbers so that the log compares exactly.
    MouseHandler Recorder(const std::string& what) {
        return [this, what](const MouseArgs& args) {
            log +=
                what + " " + std::to_string(int(args.X)) + "," + std::to_string(int(args.Y)) + ";";
        };
    }

    void Send(PointerAction action, float x, float y, MouseButton button = MouseButton::Primary,
              bool second = false) {
        // The screen position is left at its default here; only the drag test gives one.
        router.Route({action, button, x, y, second});
    }

    std::vector<std::unique_ptr<Control>> controls;
    MouseHandler formDown, formMove;
    // The router is made before the constructor body runs, so it reaches the controls and form
    // handlers added there through the fixture's members.
    PointerRouter router{controls, {formDown, formMove}};
    std::string log;
};

TEST_F(Routing, TopmostControlTakingThePointerGetsItInItsOwnCoordinates) {
    Send(PointerAction::Move, 25, 25);  // both controls: the upper one
    Send(PointerAction::Move, 12, 12);  // only the lower one
    Send(PointerAction::Move, 55, 55);  // the pass-through control: the form
    EXPECT_EQ(log, "upper move 5,5;lower move 2,2;form move 55,55;");
}

TEST_F(Routing, ClickIsAPrimaryPressAndReleaseOnTheSameControl) {
    Send(PointerAction::Press, 12, 12);
    // Released one pixel away but still over lower, so it still clicks; the up handler gets 3,3.
    Send(PointerAction::Release, 13, 13);
    Send(PointerAction::Press, 12, 12, MouseButton::Secondary);
    Send(PointerAction::Release, 12, 12, MouseButton::Secondary);
    // A press marked as a second press makes no click with the release that follows it.
    Send(PointerAction::Press, 12, 12, MouseButton::Primary, true);
    Send(PointerAction::Release, 12, 12);
    Send(PointerAction::Press, 12, 12);
    // Pressed on lower and released over upper: each control gets its own event, and neither gets
    // a click.
    Send(PointerAction::Release, 25, 25);
    EXPECT_EQ(log,
              "lower down 2,2;lower up 3,3;lower click;"
              "lower down 2,2;lower up 2,2;"
              "lower down 2,2;lower up 2,2;"
              "lower down 2,2;upper up 5,5;");
}

TEST_F(Routing, LeavingTheWindowReachesTheFormsMoveHandler) {
    Send(PointerAction::Press, 100, 5);
    // Leave carries 0,0 here and goes to the form's move handler.
    Send(PointerAction::Leave, 0, 0);
    EXPECT_EQ(log, "form down 100,5;form move 0,0;");
}

TEST_F(Routing, ADragTakesEveryEventUntilTheReleaseAndFollowsTheScreenPosition) {
    std::string offsets;
    // The form's press handler starts the drag. The router calls this replacement because it
    // reaches the handler through the fixture's member.
    formDown = [&](const MouseArgs&) {
        router.FollowPointer([&](PointF offset) {
            offsets += std::to_string(int(offset.X)) + "," + std::to_string(int(offset.Y)) + ";";
        });
    };
    const MouseButton primary = MouseButton::Primary;
    // The screen position 1100,505 is where the drag begins, and offsets are measured from it.
    router.Route({PointerAction::Press, primary, 100, 5, false, 1100, 505});
    EXPECT_TRUE(router.Dragging());
    // Client coordinates over a control, as the window lags behind the pointer.
    router.Route({PointerAction::Move, primary, 25, 25, false, 1110, 530});
    // The second button, the leave and the release reach no handler. The one move gives the only
    // offset: 1110 - 1100 and 530 - 505.
    router.Route({PointerAction::Press, MouseButton::Secondary, 12, 12, false, 1090, 480});
    router.Route({PointerAction::Leave});
    router.Route({PointerAction::Release, primary, 12, 12, false, 1090, 480});
    EXPECT_FALSE(router.Dragging());
    // Once the primary release has ended the drag, routing to controls resumes.
    Send(PointerAction::Move, 25, 25);
    EXPECT_EQ(offsets, "10,25;");
    EXPECT_EQ(log, "upper move 5,5;");
}

}  // namespace
