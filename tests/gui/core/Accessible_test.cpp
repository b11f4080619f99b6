#include "gui/core/Accessible.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

#include "gui/core/Form.h"
#include "tests/gui/core/RecordingHost.h"

namespace {

using namespace Gui;

// A 100 x 100 form with a check box at (10, 10) sized 20 x 10 and a button at (50, 50) sized
// 40 x 20, described as a text, the check box and the button. Its handlers write down what
// they were given.
class DescribedForm : public TestSupport::WithRecordingHost, public Form {
  public:
    DescribedForm() : Form(Recorder, Layout(), MethodTable<DescribedForm>(this, {})) {
        Control& box = ControlNamed("box");
        Control& button = ControlNamed("button");
        box.OnClick = [this] {
            Calls += "click;";
            Ticked = !Ticked;
            if (Failing) throw std::runtime_error("cannot save");
        };
        button.OnMouseDown = [this](const MouseArgs& args) { Calls += "down" + At(args); };
        button.OnMouseUp = [this](const MouseArgs& args) { Calls += "up" + At(args); };
        Describe({u"Window",
                  {{AccessibleRole::StaticText, u"Hello", nullptr, {0, 0, 100, 10}, {}},
                   {AccessibleRole::CheckBox, u"Box", &box, {}, [this] { return Ticked; }},
                   {AccessibleRole::PushButton, u"Go", &button, {}, {}}}});
    }

    std::string& HostLog() { return Recorder.Log; }
    void Click(float x, float y) {
        Recorder.Route({PointerAction::Press, MouseButton::Primary, x, y});
        Recorder.Route({PointerAction::Release, MouseButton::Primary, x, y});
    }

    std::string Calls;
    bool Ticked = false;
    bool Failing = false;

  private:
    static FormLayout Layout() {
        FormLayout layout;
        layout.ClientWidth = layout.ClientHeight = 100;
        for (auto [name, x, y, width, height] :
             {std::tuple{"box", 10, 10, 20, 10}, {"button", 50, 50, 40, 20}}) {
            ControlLayout control;
            control.Name = name;
            control.Position = {float(x), float(y)};
            control.Width = float(width);
            control.Height = float(height);
            layout.Controls.push_back(control);
        }
        return layout;
    }
    static std::string At(const MouseArgs& args) {
        return " " + std::to_string(int(args.X)) + "," + std::to_string(int(args.Y)) + ";";
    }
};

TEST(AccessibleParts, AnActionIsAClickOnTheControl) {
    DescribedForm form;
    form.Activate(0);
    EXPECT_EQ(form.Calls, "") << "text has no action";
    form.Activate(2);
    EXPECT_EQ(form.Calls, "down 20,10;up 20,10;");
    form.Activate(1);
    EXPECT_EQ(form.Calls, "down 20,10;up 20,10;click;");
    EXPECT_TRUE(form.Accessible().Checked(1));
}

TEST(AccessibleParts, EveryChangeOfStateIsAnnouncedOnceWhateverMadeIt) {
    DescribedForm form;
    form.Activate(1);
    EXPECT_EQ(form.HostLog(), "state 1;");
    form.Click(15, 15);
    EXPECT_EQ(form.HostLog(), "state 1;state 1;") << "a click with the pointer";
    form.Click(70, 60);
    form.Click(5, 5);
    form.Activate(2);
    EXPECT_EQ(form.HostLog(), "state 1;state 1;") << "nothing changed";
    form.Failing = true;
    form.Activate(1);
    EXPECT_EQ(form.HostLog(), "state 1;state 1;error;state 1;") << "a change before an error";
}

TEST(AccessibleParts, BoundsFollowTheirControl) {
    DescribedForm form;
    EXPECT_EQ(form.Accessible().Bounds(0), (RectF{0, 0, 100, 10}));
    form.ControlNamed("button").Position.Y += 8;
    EXPECT_EQ(form.Accessible().Bounds(2), (RectF{50, 58, 90, 78}));
    EXPECT_EQ(form.Accessible().Name(), u"Window");
}

}  // namespace
