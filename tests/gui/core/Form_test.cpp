/*
 * Tests how a Form paints and shows itself. TestForm binds the layout's "Paint" handler name,
 * through a one-entry method table, to a member that fills whatever rectangle it is given. Layout
 * builds a 200 x 100 form with a panel that paints through the same handler and an animated image
 * that lets the pointer pass through. A recording canvas lists each drawing call and the recording
 * host logs each host request, and the tests compare those lists.
 */
#include "gui/core/Form.h"

#include <gtest/gtest.h>

#include <array>

#include "gui/core/AnimatedImage.h"
#include "tests/gui/core/RecordingCanvas.h"
#include "tests/gui/core/RecordingHost.h"

using namespace mojitally;

namespace {

using namespace mojitally::Gui;
using Lines = std::vector<std::string>;

// A 200 x 100 form with a panel at (10, 20) sized 50 x 30 and an animation at (100, 40) sized
// 40 x 40; the form and the panel paint a rectangle over all they are given.
class TestForm : public TestSupport::WithRecordingHost, public Form {
  public:
    // MethodTable binds the names in Table to this object; the layout's OnPaint strings must match
    // an entry's name.
    explicit TestForm(const FormLayout& layout)
        : Form(Recorder, layout, MethodTable<TestForm>(this, Table)) {}

    // Given the painted object's own rectangle rather than the dirty part: (0, 0, 200, 100) for
    // the form, (0, 0, 50, 30) for the panel after translation.
    void Paint(Canvas& canvas, const RectF& rect) { canvas.FillRect(rect, 1); }

  private:
    static constexpr std::array<HandlerEntry<TestForm>, 1> Table{{{"Paint", &TestForm::Paint}}};
};

FormLayout Layout(WindowPosition position) {
    FormLayout layout;
    layout.ClientWidth = 200;
    layout.ClientHeight = 100;
    layout.Position = position;
    layout.OnPaint = "Paint";
    ControlLayout panel;
    panel.Name = "panel";
    panel.Position = {10, 20};
    panel.Width = 50;
    panel.Height = 30;
    panel.OnPaint = "Paint";
    ControlLayout animation;
    animation.Kind = ControlKind::AnimatedImage;
    animation.Name = "animation";
    animation.Position = {100, 40};
    animation.Width = animation.Height = 40;
    animation.Pointer = PointerEvents::PassThrough;
    animation.Picture = "picture.gif";
    layout.Controls = {panel, animation};
    return layout;
}

// The form paints all of itself first; each control that meets the dirty part then paints in
// its own coordinates, clipped to its own rectangle, and nothing it sets outlives it.
TEST(Form, PaintsItselfThenEachControlThatMeetsTheDirtyPart) {
    TestForm form(Layout(WindowPosition::Default));
    form.Show();
    const Lines formItself{"fill rect (0, 0, 200, 100) opacity 1"};
    const Lines panel{"save", "translate 10, 20", "clip (0, 0, 50, 30)",
                      "fill rect (0, 0, 50, 30) opacity 1", "restore"};
    // The 4 x 3 frame scaled 10 times to 40 x 30 sits (40 - 30) / 2 = 5 from the control's top.
    const Lines animation{"save", "translate 100, 40", "clip (0, 0, 40, 40)",
                          "draw image (0, 5, 40, 35) 4x3", "restore"};
    // The panel spans x 10 to 60: a dirty part starting at 60 only touches it, one ending at 60
    // covers its last pixel.
    const struct {
        const char* name;
        RectF dirty;
        std::vector<const Lines*> parts;
    } rows[] = {
        {"whole form", form.ClientRect(), {&formItself, &panel, &animation}},
        {"the animation only", {100, 40, 140, 80}, {&formItself, &animation}},
        {"touching the panel's edge", {60, 0, 100, 100}, {&formItself}},
        {"one pixel of the panel", {59, 49, 60, 50}, {&formItself, &panel}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TestSupport::RecordingCanvas canvas;
        form.PaintAll(canvas, row.dirty);
        Lines expected;
        for (const Lines* part : row.parts)
            expected.insert(expected.end(), part->begin(), part->end());
        EXPECT_EQ(canvas.Calls, expected);
    }
}

TEST(Form, ShowCentresTheFirstTimeWhenTheLayoutAsksAndStartsTheAnimation) {
    for (WindowPosition position : {WindowPosition::Default, WindowPosition::ScreenCenter}) {
        const bool centred = position == WindowPosition::ScreenCenter;
        SCOPED_TRACE(centred ? "centred" : "where the system puts it");
        TestForm form(Layout(position));
        form.Show();
        form.Show();
        const std::string centre = centred ? "centre;" : "";
        // The picture is opened, centring comes with the first Show alone, a single invalidation
        // follows, and then both Shows are logged.
        EXPECT_EQ(form.Recorder.Log, "open picture.gif;" + centre + "invalidate part;show;show;");
        EXPECT_FALSE(form.AnimatedImageNamed("animation").CurrentFrame().Empty());
    }
}

}  // namespace
