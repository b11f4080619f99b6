// Argument 1 of any length and content: the window starts with the right count and shows it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Form_MojitallyMain.h"
#include "tests/app/AllBytes.h"
#include "tests/gui/core/RecordingCanvas.h"
#include "tests/gui/core/RecordingHost.h"
#include "tests/support/ScopedCommandLine.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

namespace {

using mojitally::TestSupport::AllBytes;
using mojitally::TestSupport::TempHome;
using testing::Contains;
using testing::HasSubstr;

// Only plain decimal and the $-prefixed hexadecimal give a count. A value one past the int32
// range, an eleven-character negative, control bytes, malformed or overlong UTF-8, full-width
// digits and huge inputs all give 0. The shown text groups thousands with commas, so 2147483647
// shows as "2,147,483,647".
TEST(WindowInput, Argument1OfAnyContentGivesTheCount) {
    const struct {
        const char* name;
        std::string argument;
        int32_t count;
        std::string shown;
    } rows[] = {
        {"decimal", "12345", 12345, "12,345"},
        {"hexadecimal", "$7FFFFFFF", 2147483647, "2,147,483,647"},
        {"empty", "", 0, "0"},
        {"past the integer range", "2147483648", 0, "0"},
        {"more than ten characters", "-2147483648", 0, "0"},
        {"control characters", "\x1b[1m12", 0, "0"},
        {"invalid UTF-8", "\xff\xfe\x31", 0, "0"},
        {"digits encoded overlong", "\xc0\xb1\xc0\xb2", 0, "0"},
        {"an encoded surrogate", "\xed\xa0\x80", 0, "0"},
        {"full-width digits", "１２３", 0, "0"},
        {"a million digits", std::string(1'000'000, '1'), 0, "0"},
        {"a million bytes of every kind", AllBytes(1'000'000), 0, "0"},
    };
    TempHome home;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // ScopedCommandLine sets the process arguments, so CommandLineArg(1) hands the form each
        // row's text along the same path the program uses.
        TestSupport::ScopedCommandLine arguments({"mojitally", row.argument.c_str()});
        TestSupport::RecordingHost host;
        Form_MojitallyMain::TFormMojitallyMain form(host, Platform::CommandLineArg(1));
        EXPECT_EQ(form.InputCharCount, row.count);
        TestSupport::RecordingCanvas canvas;
        // PaintAll draws into a recording canvas. The message must then appear as one quoted
        // fill-text call, showing the count as it is formatted.
        form.PaintAll(canvas, form.ClientRect());
        EXPECT_THAT(canvas.Calls,
                    Contains(HasSubstr("\"今日は " + row.shown + "文字 入力しました。\"")));
    }
}

}  // namespace
