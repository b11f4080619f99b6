// Argument 1 of any length and content: the window starts with the right count.
#include <gtest/gtest.h>

#include "app/Form_MojitallyMain.h"
#include "gui/qt/QtFormHost.h"
#include "tests/app/AllBytes.h"
#include "tests/support/ScopedCommandLine.h"
#include "tests/support/TempDir.h"

namespace {

using TestSupport::AllBytes;
using TestSupport::TempHome;

TEST(WindowInput, Argument1OfAnyContentGivesTheCount) {
    const struct {
        const char* name;
        std::string argument;
        int32_t count;
    } rows[] = {
        {"decimal", "12345", 12345},
        {"hexadecimal", "$7FFFFFFF", 2147483647},
        {"empty", "", 0},
        {"past the integer range", "2147483648", 0},
        {"more than ten characters", "-2147483648", 0},
        {"control characters", "\x1b[1m12", 0},
        {"invalid UTF-8", "\xff\xfe\x31", 0},
        {"digits encoded overlong", "\xc0\xb1\xc0\xb2", 0},
        {"an encoded surrogate", "\xed\xa0\x80", 0},
        {"full-width digits", "１２３", 0},
        {"a million digits", std::string(1'000'000, '1'), 0},
        {"a million bytes of every kind", AllBytes(1'000'000), 0},
    };
    TempHome home;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TestSupport::ScopedCommandLine arguments({"mojitally", row.argument.c_str()});
        Gui::QtFormHost host;
        Form_MojitallyMain::TFormMojitallyMain form(host);
        EXPECT_EQ(form.InputCharCount, row.count);
        // Painting formats the count into the message.
        EXPECT_FALSE(host.grab().isNull());
    }
}

}  // namespace
