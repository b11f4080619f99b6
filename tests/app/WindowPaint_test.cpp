/*
 * Calls the form's paint handlers directly on a RecordingCanvas and compares the exact list of
 * drawing calls. The form paint draws a navy frame, a paper-white panel inset by 4 and the message
 * centred by its measured width. The check box draws its box, then its ticked glyph or empty inner
 * square, then its label. The close button draws its face and, only when hovered, a small square
 * mark.
 */
#include <gtest/gtest.h>

#include "app/Form_MojitallyMain.h"
#include "gui/qt/QtFormHost.h"
#include "platform/text/Utf.h"
#include "tests/gui/core/RecordingCanvas.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

namespace {

using mojitally::Form_MojitallyMain::TFormMojitallyMain;
using Lines = std::vector<std::string>;

// Each test gets a fresh temporary home, a Qt host, the form built on that host and an empty
// recording canvas.
class WindowPaint : public testing::Test {
  protected:
    TestSupport::TempHome home;
    Gui::QtFormHost host;
    TFormMojitallyMain form{host};
    TestSupport::RecordingCanvas canvas;
};

TEST_F(WindowPaint, FormDrawsFramePanelAndCentredMessage) {
    struct Row {
        const char* name;
        int32_t count;
        std::string message;
    };
    for (const Row& row : {Row{"zero", 0, "今日は 0文字 入力しました。"},
                           Row{"grouped", 1234567, "今日は 1,234,567文字 入力しました。"}}) {
        SCOPED_TRACE(row.name);
        form.InputCharCount = row.count;
        // Clearing the log per row keeps only the calls of this one paint.
        canvas.Calls.clear();
        form.FormPaint(canvas, {0, 0, 570, 460});
        // The recording canvas measures text as 10 per decoded character. "今日は 0文字 入力しました。" has 15
        // characters, so it is 150 wide and starts at (570 - 150) / 2 = 210.
        const auto length = static_cast<float>(Platform::DecodeUtf8(row.message)->size());
        const float left = (570 - 10.0f * length) / 2;
        EXPECT_EQ(canvas.Calls,
                  (Lines{"fill colour FF182040", "fill rect (0, 0, 570, 460) opacity 1",
                         "fill colour FFFFFFF9", "fill rect (4, 4, 566, 456) opacity 1",
                         "font family 游ゴシック", "font size 30", "fill colour FF182040",
                         "text width " + row.message,
                         "fill text (" + TestSupport::RecordingCanvas::Number(left) +
                             ", 40, 570, 460) \"" + row.message + "\" opacity 1 leading leading"}));
    }
}

TEST_F(WindowPaint, CheckBoxShowsItsState) {
    const Lines label{"font size 16", "font family Yu Gothic UI", "fill colour FF182040",
                      "fill text (33, 0, 177, 33) \"次回から表示しない\" opacity 1 leading centre"};
    const Lines box{"fill colour FF182040", "fill rect (8, 8, 25, 25) opacity 1"};
    const Lines ticked{"font family Segoe MDL2 Assets", "font size 17", "fill colour FFFFFFF9",
                       "fill text (8, 8, 25, 25) \"\uE8FB\" opacity 1 leading leading"};
    // The unticked box paints a white square inset by 1.5 inside the navy box, leaving a navy
    // border. The ticked box paints the white glyph instead of the square.
    const Lines unticked{"fill colour FFFFFFF9", "fill rect (9.5, 9.5, 23.5, 23.5) opacity 1"};
    for (bool checked : {false, true}) {
        SCOPED_TRACE(checked ? "ticked" : "unticked");
        form.Checked = checked;
        canvas.Calls.clear();
        form.ImageCheckDontShowMessagePaint(canvas, {0, 0, 177, 33});
        // The expected order is box, then the state's calls, then the label.
        Lines expected = box;
        const Lines& state = checked ? ticked : unticked;
        expected.insert(expected.end(), state.begin(), state.end());
        expected.insert(expected.end(), label.begin(), label.end());
        EXPECT_EQ(canvas.Calls, expected);
    }
}

TEST_F(WindowPaint, CloseButtonAddsOnlyTheHoverMark) {
    const Lines face{
        "fill colour FF182040",     "fill rect (0, 0, 113, 50) opacity 1",
        "fill colour FFFFFFF9",     "font size 18",
        "font family Yu Gothic UI", "fill text (0, 0, 113, 50) \"閉じる\" opacity 1 centre centre"};
    // The hover mark is a paper-white square from (4, 4) to (16, 16), appended after the unchanged
    // face.
    const Lines mark{"fill colour FFFFFFF9", "fill rect (4, 4, 16, 16) opacity 1"};
    for (bool hover : {false, true}) {
        SCOPED_TRACE(hover ? "hovered" : "not hovered");
        form.CloseButtonMouseHover = hover;
        canvas.Calls.clear();
        form.ImageCloseButtonPaint(canvas, {0, 0, 113, 50});
        Lines expected = face;
        if (hover) expected.insert(expected.end(), mark.begin(), mark.end());
        EXPECT_EQ(canvas.Calls, expected);
    }
}

}  // namespace
