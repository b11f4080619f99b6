#include "gui/core/AnimatedImage.h"

#include <gtest/gtest.h>

#include "tests/gui/core/GifBytes.h"
#include "tests/gui/core/ManualTimer.h"
#include "tests/gui/core/RecordingCanvas.h"
#include "tests/gui/core/ScriptedFrames.h"

using namespace mojitally;

namespace {

using mojitally::Gui::AnimatedImage;
using mojitally::TestSupport::ManualTimer;
using mojitally::TestSupport::RecordingCanvas;
using mojitally::TestSupport::ScriptedFrames;

// A 10 x 8 picture in a 40 x 40 control at (100, 50): scaled 4 times to 40 x 32, 4 pixels from
// the control's top. The frames are read through a script, the timer turned by hand.
class Animation : public testing::Test {
  protected:
    void Open(const std::string& bytes, std::vector<int> delays,
              Gui::Motion motion = Gui::Motion::Full) {
        auto frames =
            std::make_unique<ScriptedFrames>(Gui::ScanGifFrames(bytes), 10, 8, std::move(delays));
        auto timer = std::make_unique<ManualTimer>();
        decoder = frames.get();
        clock = timer.get();
        image = std::make_unique<AnimatedImage>(
            "picture", Gui::PointF{100, 50}, 40, 40, std::move(frames), std::move(timer),
            [this](const Gui::RectF& rect) { repaints += RecordingCanvas::Rect(rect) + ";"; },
            motion);
    }

    ScriptedFrames* decoder = nullptr;
    ManualTimer* clock = nullptr;
    std::unique_ptr<AnimatedImage> image;
    std::string repaints;
};

// The changed part, a pixel wider on each side for smooth scaling, clipped to the control.
TEST_F(Animation, RepaintsOnlyWhatEachFrameChanges) {
    const std::string whole = "(100, 53, 140, 87);";
    const struct {
        const char* name;
        std::string file;
        std::string second;
    } rows[] = {
        {"kept first frame: the second frame's rectangle", TestSupport::TwoFrameGif(0x04),
         "(111, 61, 129, 83);"},
        {"first frame restored to the background: both rectangles", TestSupport::TwoFrameGif(0x08),
         whole},
        {"no frame list: the whole picture", "", whole},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        repaints.clear();
        Open(row.file, {100, 100});
        image->Shown();
        clock->Advance(100);
        clock->Advance(100);  // the loop starts again
        EXPECT_EQ(repaints, whole + row.second + whole);
        EXPECT_EQ(decoder->Log, "read 0;read 1;rewind;read 0;");
    }
}

TEST_F(Animation, PaintsTheFrameCentredAndScaledToFit) {
    Open("", {100});
    RecordingCanvas canvas;
    image->Paint(canvas);
    EXPECT_TRUE(canvas.Calls.empty()) << "a frame before the form was shown";
    image->Shown();
    image->Paint(canvas);
    EXPECT_EQ(canvas.Calls, std::vector<std::string>{"draw image (0, 4, 40, 36) 10x8"});
}

TEST_F(Animation, EachFrameStaysItsDelayWithAFloor) {
    Open("", {100, 50, 0, 3});
    image->Shown();
    for (int step : {100, 50, 10, 10, 100}) clock->Advance(step);
    EXPECT_EQ(clock->Delays, (std::vector<int>{100, 50, 10, 10, 100, 50}));
    EXPECT_EQ(decoder->Log, "read 0;read 1;read 2;read 3;rewind;read 0;read 1;");
}

// Each frame is due one delay after the one before it was due, so lateness does not add up;
// a frame more than a whole delay late shows at once and the pace starts again from it.
TEST_F(Animation, DeadlinesDoNotDrift) {
    Open("", {100, 100, 100, 100});
    image->Shown();
    clock->Advance(130);  // 30 late: the next is due 70 from now
    clock->Advance(70);
    clock->Advance(350);  // 250 late
    EXPECT_EQ(clock->Delays, (std::vector<int>{100, 70, 100, 0}));
    clock->Advance(0);
    EXPECT_EQ(clock->Delays.back(), 100);
}

TEST_F(Animation, AFileThatCannotBeDecodedShowsNothingAndSetsNoTimer) {
    Open("", {100});
    decoder->Failing = true;
    image->Shown();
    EXPECT_EQ(repaints, "");
    EXPECT_FALSE(clock->Pending());
    RecordingCanvas canvas;
    image->Paint(canvas);
    EXPECT_TRUE(canvas.Calls.empty());
}

// Four frames of 100 ms, shown at 1000: frame 1 falls due at 1100, frame 0 again at 1400.
TEST_F(Animation, RestsOffScreenAndGoesOnAtTheFrameDueWhenBack) {
    const struct {
        const char* name;
        std::vector<int> steps;  // on the screen; then off it for `away`
        int away;
        std::string log;
        std::string repaints;
        int nextDelay;
    } rows[] = {
        {"back before the next frame: nothing read", {}, 30, "read 0;", "", 70},
        {"three frames later: each one read, one repaint",
         {},
         350,
         "read 0;read 1;read 2;read 3;",
         "(100, 53, 140, 87);",
         50},
        {"two loops and a frame later, past the loop's end: read again from the first",
         {100, 100},
         1050,
         "read 0;read 1;read 2;rewind;read 0;",
         "(100, 53, 140, 87);",
         50},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Open(TestSupport::GifWithDelays({10, 10, 10, 10}), {100, 100, 100, 100});
        image->Shown();
        for (int step : row.steps) clock->Advance(step);
        image->OnScreenChanged(false);
        repaints.clear();
        const std::string before = decoder->Log;
        clock->Advance(row.away);
        EXPECT_EQ(decoder->Log, before) << "read while off the screen";
        EXPECT_FALSE(clock->Pending() && row.away >= 100) << "a timer set while off the screen";
        image->OnScreenChanged(true);
        EXPECT_EQ(decoder->Log, row.log);
        EXPECT_EQ(repaints, row.repaints);
        EXPECT_EQ(clock->Delays.back(), row.nextDelay);
    }
}

TEST_F(Animation, OffScreenDecodesNothing) {
    Open(TestSupport::GifWithDelays({10, 10}), {100, 100});
    image->Shown();
    image->OnScreenChanged(false);
    for (int step = 0; step < 20; ++step) clock->Advance(100);
    EXPECT_EQ(decoder->Log, "read 0;");
    EXPECT_EQ(repaints, "(100, 53, 140, 87);");
    EXPECT_FALSE(clock->Pending());
}

// Without the file's frame list the frame after the one shown comes at once, at the usual pace.
TEST_F(Animation, WithoutAFrameListGoesOnFromWhereItRested) {
    Open("", {100, 100, 100});
    image->Shown();
    image->OnScreenChanged(false);
    clock->Advance(1000);
    image->OnScreenChanged(true);
    EXPECT_EQ(decoder->Log, "read 0;read 1;");
    EXPECT_EQ(clock->Delays.back(), 100);
}

TEST_F(Animation, AFirstFrameIsReadForAWindowNotYetOnTheScreen) {
    Open(TestSupport::GifWithDelays({10, 10}), {100, 100});
    image->OnScreenChanged(false);
    image->Shown();
    EXPECT_EQ(decoder->Log, "read 0;");
    image->OnScreenChanged(true);
    clock->Advance(100);
    EXPECT_EQ(decoder->Log, "read 0;read 1;");
}

TEST_F(Animation, ShowingAgainDoesNotRestartIt) {
    Open("", {100, 100});
    image->Shown();
    image->Shown();
    EXPECT_EQ(decoder->Log, "read 0;");
    EXPECT_EQ(clock->Delays, std::vector<int>{100});
}

// Hidden and shown again, with or without the file's frame list, it stays on its first frame.
TEST_F(Animation, WithReducedMotionShowsTheFirstFrameAndSetsNoTimer) {
    for (const std::string& file : {TestSupport::GifWithDelays({10, 10}), std::string()}) {
        SCOPED_TRACE(file.empty() ? "no frame list" : "frame list");
        repaints.clear();
        Open(file, {100, 100}, Gui::Motion::Reduced);
        image->Shown();
        EXPECT_FALSE(clock->Pending());
        clock->Advance(1000);
        image->OnScreenChanged(false);
        clock->Advance(1000);
        image->OnScreenChanged(true);
        EXPECT_FALSE(clock->Pending());
        EXPECT_EQ(decoder->Log, "read 0;");
        EXPECT_EQ(repaints, "(100, 53, 140, 87);");
        RecordingCanvas canvas;
        image->Paint(canvas);
        EXPECT_EQ(canvas.Calls, std::vector<std::string>{"draw image (0, 4, 40, 36) 10x8"});
    }
}

// Asked for reduced motion while it plays, it stays on the frame shown, however long; back to
// full motion, that frame stays its delay and the next one follows.
TEST_F(Animation, FollowsTheDesktopsMotionWhileItPlays) {
    Open("", {100, 200, 300});
    image->Shown();
    clock->Advance(100);
    image->MotionChanged(Gui::Motion::Reduced);
    for (int step = 0; step < 10; ++step) clock->Advance(1000);
    image->OnScreenChanged(false);
    image->OnScreenChanged(true);
    EXPECT_EQ(decoder->Log, "read 0;read 1;");
    image->MotionChanged(Gui::Motion::Full);
    EXPECT_EQ(clock->Delays.back(), 200);
    clock->Advance(200);
    EXPECT_EQ(decoder->Log, "read 0;read 1;read 2;");
}

// A change before the form was shown leaves the first frame to Shown.
TEST_F(Animation, AMotionChangeBeforeItIsShownReadsNothing) {
    Open("", {100}, Gui::Motion::Reduced);
    image->MotionChanged(Gui::Motion::Full);
    EXPECT_FALSE(clock->Pending());
    EXPECT_EQ(decoder->Log, "");
    image->Shown();
    EXPECT_TRUE(clock->Pending());
}

}  // namespace
