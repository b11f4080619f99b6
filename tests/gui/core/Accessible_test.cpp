/*
 * Exercises a form's accessibility through DescribedForm, whose described parts are indexed 0 for
 * the text, 1 for the check box and 2 for the button. Handlers append what they are given to
 * Calls, and the recording host's log collects what the form announces, such as focus and state
 * changes. Tests drive parts by Activate or by pointer clicks, then read back checked state,
 * focus, bounds, the part under a point and navigation. A bare AccessibleParts checks focus
 * tracking across Reset, and a table checks each role's action and its name in both languages.
 */
#include "gui/core/Accessible.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "gui/core/AccessibleAction.h"

#include "gui/core/Form.h"
#include "tests/gui/core/RecordingHost.h"

using namespace mojitally;

namespace {

using namespace mojitally::Gui;

// A 100 x 100 form with a check box at (10, 10) sized 20 x 10 and a button at (50, 50) sized
// 40 x 20, described as a text, the check box and the button. Its handlers write down what
// they were given.
class DescribedForm : public TestSupport::WithRecordingHost, public Form {
  public:
    // The method table is empty; handlers are attached directly to the controls, which
    // ControlNamed finds by the names Layout() gave them.
    DescribedForm() : Form(Recorder, Layout(), MethodTable<DescribedForm>(this, {})) {
        Control& box = ControlNamed("box");
        Control& button = ControlNamed("button");
        box.OnClick = [this] {
            Calls += "click;";
            Ticked = !Ticked;
            // Ticked flips before the throw, so a failing click still changes the box's state,
            // which the announcement test relies on.
            if (Failing) throw std::runtime_error("cannot save");
        };
        // Coordinates are truncated to int; an Activate on the button reports 20,10, the middle of
        // its 40 x 20 rectangle in its own coordinates.
        button.OnMouseDown = [this](const MouseArgs& args) { Calls += "down" + At(args); };
        button.OnMouseUp = [this](const MouseArgs& args) { Calls += "up" + At(args); };
        // The text has no control, so its bounds are given here; the check box reports its state
        // through a getter reading Ticked, and the button has no getter.
        Describe({u"Window",
                  {{AccessibleRole::StaticText, u"Hello", nullptr, {0, 0, 100, 10}, {}},
                   {AccessibleRole::CheckBox, u"Box", &box, {}, [this] { return Ticked; }},
                   {AccessibleRole::PushButton, u"Go", &button, {}, {}}}});
    }

    std::string& HostLog() { return Recorder.Log; }
    // A press and a release at one point, so the form's own hit-testing picks the control.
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
    EXPECT_EQ(form.Accessible().Focused(), std::nullopt);
    form.Activate(1);
    EXPECT_EQ(form.HostLog(), "focus 1;state 1;") << "the changed part takes the focus first";
    EXPECT_EQ(form.Accessible().Focused(), 1u);
    form.Click(15, 15);
    EXPECT_EQ(form.HostLog(), "focus 1;state 1;state 1;") << "a click with the pointer";
    // A click on the button or the text and an Activate of the button change no state, so nothing
    // more is announced.
    form.Click(70, 60);
    form.Click(5, 5);
    form.Activate(2);
    EXPECT_EQ(form.HostLog(), "focus 1;state 1;state 1;") << "nothing changed";
    // With Failing set the handler throws after toggling, so the host logs the error and then the
    // state change.
    form.Failing = true;
    form.Activate(1);
    EXPECT_EQ(form.HostLog(), "focus 1;state 1;state 1;error;state 1;")
        << "a change before an error";
}

TEST(AccessibleParts, BoundsFollowTheirControl) {
    DescribedForm form;
    EXPECT_EQ(form.Accessible().Bounds(0), (RectF{0, 0, 100, 10}));
    form.ControlNamed("button").Position.Y += 8;
    // Bounds are left, top, right, bottom and follow the control: moved 8 down, the button's (50,
    // 50, 90, 70) becomes (50, 58, 90, 78).
    EXPECT_EQ(form.Accessible().Bounds(2), (RectF{50, 58, 90, 78}));
    EXPECT_EQ(form.Accessible().Name(), u"Window");
}

// The form's parts: the text (0, 0)-(100, 10), the check box (10, 10)-(30, 20) and the button
// (50, 50)-(90, 70).
TEST(AccessibleParts, ThePartAtAPointIsTheTopmostAsForAClick) {
    const struct {
        const char* name;
        PointF at;
        std::optional<size_t> part;
    } rows[] = {
        {"text", {5, 5}, 0},
        {"check box", {15, 15}, 1},
        {"top-left corner belongs to the part", {10, 10}, 1},
        {"bottom-right edge does not", {30, 20}, std::nullopt},
        {"button", {70, 60}, 2},
        {"between the parts", {40, 40}, std::nullopt},
        {"outside the client area", {-1, 0}, std::nullopt},
    };
    DescribedForm form;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(form.Accessible().PartAt(row.at), row.part);
    }
    // At (0, 0) the box covers (0, 0)-(20, 10), lying over the text at (5, 5).
    form.ControlNamed("box").Position = {0, 0};
    EXPECT_EQ(form.Accessible().PartAt({5, 5}), 1u) << "a later part lies over an earlier one";
}

TEST(AccessibleParts, NavigationGoesByReadingOrderAndToTheNearestPartOnEachSide) {
    using enum AccessibleDirection;
    // Both are empty: Window names a start from the window itself, None an expected miss.
    constexpr std::optional<size_t> Window, None;
    const struct {
        std::optional<size_t> from;
        AccessibleDirection direction;
        std::optional<size_t> to;
    } rows[] = {
        {Window, First, 0},  {Window, Last, 2}, {Window, Next, None}, {Window, Up, None},
        {0, First, None},    {0, Next, 1},      {1, Next, 2},         {2, Next, None},
        {0, Previous, None}, {2, Previous, 1},  {0, Down, 1},         {0, Up, None},
        {1, Up, 0},          {1, Right, 2},     {1, Left, None},      {1, Down, 2},
        {2, Up, 0},          {2, Left, 1},      {2, Down, None},      {2, Right, None},
    };
    DescribedForm form;
    for (const auto& row : rows) {
        // A start from the window is printed as -1.
        SCOPED_TRACE(testing::Message() << "from " << (row.from ? int(*row.from) : -1) << " going "
                                        << int(row.direction));
        EXPECT_EQ(form.Accessible().Navigate(row.from, row.direction), row.to);
    }
    // With nothing described there is no part to be first or last.
    AccessibleParts empty;
    EXPECT_EQ(empty.Navigate(Window, First), None);
    EXPECT_EQ(empty.Navigate(Window, Last), None);
}

TEST(AccessibleParts, TheFocusGoesToEachPartThatChangesAndIsForgottenWithTheDescription) {
    std::vector<bool> ticked(3);
    // Each getter reads ticked by reference, so changing an element changes what that part
    // reports; bool() turns the vector<bool> proxy into a value.
    const auto box = [&](size_t i) {
        return AccessiblePart{
            AccessibleRole::CheckBox, u"", nullptr, {}, [&, i] { return bool(ticked[i]); }};
    };
    AccessibleParts parts;
    parts.Reset({u"", {box(0), box(1), box(2)}});
    const auto changes = [&] {
        std::string text;
        // Each change gives its part index, marked when the focus moved to it.
        for (auto change : parts.TakeStateChanges()) {
            text += std::to_string(change.Part) + (change.FocusMoved ? " focus;" : ";");
        }
        return text;
    };
    ticked[1] = true;
    EXPECT_EQ(changes(), "1 focus;");
    EXPECT_EQ(changes(), "") << "announced once";
    ticked[1] = false;
    EXPECT_EQ(changes(), "1;") << "it has the focus already";
    // Two changes in one call come in part order, and the focus moves on to part 2.
    ticked[1] = ticked[2] = true;
    EXPECT_EQ(changes(), "1;2 focus;");
    EXPECT_EQ(parts.Focused(), 2u);
    // Parts 1 and 2 are still ticked when Reset runs, yet no change follows: their present states
    // become the baseline.
    parts.Reset({u"", {box(0), box(1)}});
    EXPECT_EQ(parts.Focused(), std::nullopt);
    EXPECT_EQ(changes(), "") << "the new description starts from the states it finds";
}

TEST(AccessibleAction, EachRoleHasTheActionOfAClickNamedInTheUsersLanguage) {
    using mojitally::Language;
    const struct {
        AccessibleRole role;
        AccessibleAction action;
        std::u16string japanese, english;
    } rows[] = {
        {AccessibleRole::StaticText, AccessibleAction::None, u"", u""},
        {AccessibleRole::CheckBox, AccessibleAction::Toggle, u"切り替え", u"Toggle"},
        {AccessibleRole::PushButton, AccessibleAction::Press, u"押す", u"Press"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.role));
        // Static text maps to AccessibleAction::None, whose name is empty in both languages.
        EXPECT_EQ(ActionOf(row.role), row.action);
        EXPECT_EQ(ActionName(row.action, Language::Japanese), row.japanese);
        EXPECT_EQ(ActionName(row.action, Language::English), row.english);
    }
}

}  // namespace
