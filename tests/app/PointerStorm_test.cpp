// Thousands of random pointer sequences driven into the real window through its routing layer.
// After every event the window must agree with a model of the pointer rules kept here.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>

#include "app/Form_MojitallyMain.h"
#include "platform/files/IniFile.h"
#include "platform/os/OsServices.h"
#include "tests/gui/core/RecordingHost.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

namespace {

using namespace mojitally::Gui;
using mojitally::Form_MojitallyMain::TFormMojitallyMain;

// scripts/soak.sh asks for more.
const int Sequences = [] {
    // Without the variable, or with it set, atoi's value is used as is; a non-number gives 0 and
    // so no sequences.
    const char* wanted = std::getenv("MOJITALLY_STORM_SEQUENCES");
    return wanted ? std::atoi(wanted) : 2000;
}();
// A step is one event, or the four of a double click.
constexpr int MaxStepsPerSequence = 40;
// Pixels the close button moves down for each press on it that has not been released there.
constexpr float PressDepth = 8;
constexpr char16_t Section[] = u"Option";
// Settings key that records whether the check box is ticked.
constexpr char16_t Key[] = u"InputCharCountOneDayMessageDialogVisible";

// Where an event lands, in the model's hit order.
enum class Region { Form, CloseButton, CheckBox };

// What the pointer rules say the window's state is after the events so far.
struct Model {
    // Unpressed bounds of the close button, read from the window at the start of each sequence.
    RectF homeButton;
    RectF checkBox;
    // Can exceed one, since any mouse button pressing on it counts.
    int pressesOnButton = 0;  // minus releases on it
    bool hover = false;
    bool checked = false;
    // Region of the last primary press, cleared when that press turns into a drag or the next
    // primary release arrives; a check box click needs press and release both on the box.
    std::optional<Region> clickCandidate;
    // The window system cannot move the window, so the window follows the pointer itself.
    bool formDrags = false;
    bool dragging = false;
    // A release on the close button ends the sequence.
    bool closed = false;

    // The close button as currently drawn: at 8 pixels per press, two unreleased presses move its
    // top from 376 to 392.
    RectF Button() const {
        RectF button = homeButton;
        const float depth = PressDepth * static_cast<float>(pressesOnButton);
        button.Top += depth;
        button.Bottom += depth;
        return button;
    }

    // The close button is tested first, so where it overlaps the check box it wins.
    Region At(float x, float y) const {
        if (Button().Contains(x, y)) return Region::CloseButton;
        if (checkBox.Contains(x, y)) return Region::CheckBox;
        return Region::Form;
    }

    // Advances the model by one event, in the same order as the window sees events.
    void Apply(const PointerEvent& event) {
        if (dragging) {
            // During a drag only a release ends it; every other event is swallowed and changes
            // nothing else.
            dragging = event.Action != PointerAction::Release;
            return;
        }
        const Region region = At(event.X, event.Y);
        const bool primary = event.Button == MouseButton::Primary;
        switch (event.Action) {
            case PointerAction::Leave:
                hover = false;
                break;
            case PointerAction::Move:
                // Moving over the check box leaves the hover flag as it was; anywhere else it
                // becomes whether the pointer is on the close button.
                if (region != Region::CheckBox) hover = region == Region::CloseButton;
                break;
            case PointerAction::Press:
                // Any mouse button pressing on the close button pushes it down, not only the
                // primary one.
                if (region == Region::CloseButton) ++pressesOnButton;
                if (primary) {
                    // The second press of a double click cannot start a click, so a double click
                    // on the check box toggles it only once.
                    clickCandidate =
                        event.SecondPressOfDoubleClick ? std::nullopt : std::optional(region);
                }
                // Only when the window moves itself does a press in the 50-pixel band on the form
                // start a drag, which also cancels the click.
                if (region == Region::Form && event.Y <= 50 && formDrags) {
                    dragging = true;
                    clickCandidate.reset();
                }
                break;
            case PointerAction::Release:
                // A release of any button on the close button lifts it and closes the window.
                if (region == Region::CloseButton) {
                    --pressesOnButton;
                    closed = true;
                }
                // The check box toggles only when the primary press and release both landed on it.
                if (primary && region == Region::CheckBox && clickCandidate == region) {
                    checked = !checked;
                }
                // Each primary release ends the pending click, wherever it lands.
                if (primary) clickCandidate.reset();
                break;
        }
    }
};

// Pointer events on and around the edges of the window, the drag band, the animation (which lets
// the pointer through) and each control, wherever they are at the moment.
class EventMaker {
  public:
    // A fixed seed reproduces the same events, so a failing seed can be replayed.
    explicit EventMaker(unsigned seed) : random_(seed) {}

    std::vector<PointerEvent> Next(const Model& model) {
        // The whole window, the 50-pixel drag band, the animation's area, and the close button and
        // check box where the model now has them.
        const RectF targets[] = {
            {0, 0, 570, 460}, {0, 0, 570, 50}, {112, 93, 462, 328}, model.Button(), model.checkBox};
        const RectF& target = targets[Pick(std::size(targets))];
        const float x = Around(target.Left, target.Right);
        const float y = Around(target.Top, target.Bottom);
        const MouseButton pressed = Button();
        const PointerEvent press{PointerAction::Press, pressed, x, y};
        PointerEvent release = press, second = press;
        release.Action = PointerAction::Release;
        second.SecondPressOfDoubleClick = true;
        // Out of ten: one leave, one double click, one click, one lone press, two lone releases,
        // and four moves.
        switch (Pick(10)) {
            case 0:
                return {{PointerAction::Leave}};
            case 1:
                return {press, release, second, release};
            case 2:
                return {press, release};
            case 3:
                return {press};
            case 4:
            case 5:
                return {release};
            default:
                return {{PointerAction::Move, pressed, x, y}};
        }
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  private:
    // On or beside an edge, inside, or anywhere around the window.
    float Around(float low, float high) {
        // Offsets probe both sides of an edge, including the 8-pixel press depth and values a
        // hundredth of a pixel away.
        static constexpr float Offsets[] = {-8, -1, -0.5f, -0.01f, 0, 0.01f, 0.5f, 1, 7.99f, 8};
        // Half the time near an edge, a quarter inside the target, a quarter anywhere from -20 to
        // 600.
        switch (Pick(4)) {
            case 0:
                return std::uniform_real_distribution<float>(low, high)(random_);
            case 1:
                return std::uniform_real_distribution<float>(-20, 600)(random_);
            default:
                return (Pick(2) ? low : high) + Offsets[Pick(std::size(Offsets))];
        }
    }

    MouseButton Button() {
        // Primary is listed twice so it comes up two times in five.
        static constexpr MouseButton Buttons[] = {MouseButton::Primary, MouseButton::Primary,
                                                  MouseButton::Secondary, MouseButton::Middle,
                                                  MouseButton::Other};
        return Buttons[Pick(std::size(Buttons))];
    }

    std::mt19937 random_;
};

std::string Describe(const PointerEvent& event) {
    static const char* const Actions[] = {"press", "move", "release", "leave"};
    std::ostringstream text;
    text << Actions[int(event.Action)] << " button " << int(event.Button) << " at " << event.X
         << "," << event.Y << (event.SecondPressOfDoubleClick ? " (double click)" : "");
    return text.str();
}

// The settings file holds the key, with a true value, exactly when the box is ticked; before the
// first click there is no file at all.
std::string SettingsMismatch(const std::string& path, bool checked, bool clicked) {
    // Before any click there must be no file; after one it must stay.
    if (!std::filesystem::exists(path)) return clicked ? "the settings file is gone" : "";
    if (!clicked) return "a settings file appeared without a click";
    Platform::IniFile settings(Platform::FromNativePath(path));
    const bool ticked = settings.ReadBool(Section, Key, false);
    // The two defaults tell the cases apart: with the key missing the second read returns true, so
    // present is true only when the key exists.
    const bool present = ticked || !settings.ReadBool(Section, Key, true);
    // Ticked needs the key present and true; unticked needs the key absent.
    return ticked == checked && present == checked ? "" : "the settings file disagrees";
}

// What the window asked of the window system for the last event is in `asked`.
std::string Mismatch(const TFormMojitallyMain& form, const Model& model,
                     const TestSupport::RecordingHost& host, std::string_view asked) {
    // Checked before the button position, since the button is drawn moved by the same presses.
    if (form.CloseButtonMouseHover != model.hover) return "hover flag";
    // The drawn button's top must equal the model's, exactly as computed from the press count.
    if (form.ImageCloseButton->Position.Y != model.Button().Top) return "close button position";
    if (form.Checked != model.checked) return "check box state";
    // Only what the window asked of the host during this one event is searched.
    const bool closed = asked.find("close;") != asked.npos;
    if (closed != model.closed) return model.closed ? "not closed" : "closed";
    // Closing must come straight after processing pending messages and a 200-millisecond pause.
    if (closed && !asked.ends_with("process;sleep 200;close;")) return "no pause before closing";
    if (!host.Errors.empty()) return host.Errors.front();
    return "";
}

TEST(PointerStorm, EveryEventKeepsTheWindowTrueToThePointerRules) {
    // The settings file lies under this temporary home, so it lasts across all the sequences of
    // the run.
    TestSupport::TempHome home;
    std::filesystem::create_directories(home.Dir() / "Kakisora3");
    const std::string settings = home.Dir() / "Kakisora3/Kakisora3.ini";
    // A new seed each run, printed through SCOPED_TRACE so a failure can be repeated.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    EventMaker maker(seed);
    int events = 0, closes = 0, clicks = 0;
    for (int sequence = 0; sequence < Sequences; ++sequence) {
        TestSupport::RecordingHost host;
        TFormMojitallyMain form(host);
        // Half the sequences let the window system move the window; in the others the window drags
        // itself.
        host.SystemMove = maker.Pick(2) == 0;
        Model model;
        model.formDrags = !host.SystemMove;
        model.homeButton = form.ImageCloseButton->Bounds();
        model.checkBox = form.ImageCheckDontShowMessage->Bounds();
        model.checked = form.Checked;
        // The model's button position assumes a top of 376, checked once per sequence.
        ASSERT_EQ(model.homeButton.Top, 376);
        // Between 1 and 40 steps, stopping early once the window closes.
        const int steps = 1 + maker.Pick(MaxStepsPerSequence);
        for (int step = 0; step < steps && !model.closed; ++step) {
            for (const PointerEvent& event : maker.Next(model)) {
                const bool checkedBefore = model.checked;
                // Marks where this event's entries in the host's log begin.
                const size_t logBefore = host.Log.size();
                host.Route(event);
                model.Apply(event);
                ++events;
                // Counts toggles across all sequences; once any has happened the settings file
                // must exist from then on.
                clicks += model.checked != checkedBefore;
                // The break just below makes each close count once.
                closes += model.closed;
                const std::string_view asked = std::string_view(host.Log).substr(logBefore);
                // Both checks give an empty string when all agree, so the concatenation is empty
                // only if neither finds a mismatch.
                const std::string wrong = Mismatch(form, model, host, asked) +
                                          SettingsMismatch(settings, form.Checked, clicks > 0);
                ASSERT_EQ(wrong, "") << "sequence " << sequence << ", " << Describe(event);
                // A closed window takes no more events, even the rest of a double click.
                if (model.closed) break;
            }
        }
    }
    std::printf("%d sequences: %d pointer events, %d clicks on the check box, %d closes\n",
                Sequences, events, clicks, closes);
}

}  // namespace
