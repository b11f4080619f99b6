// The program's run on any host: the window, given the command line's first argument, is shown
// and then the host's message loop runs; its status is the program's.
#include <gtest/gtest.h>

#include "app/Form_MojitallyMain.h"
#include "app/Program.h"
#include "tests/gui/core/RecordingHost.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

namespace {

using mojitally::Form_MojitallyMain::FormMojitallyMain;

TEST(MainWindow, IsShownThenTheHostsLoopRunsAndGivesTheStatus) {
    TestSupport::TempHome home;
    TestSupport::RecordingHost host;
    int32_t countDuringLoop = -1;
    host.OnMessageLoop = [&] {
        countDuringLoop = FormMojitallyMain ? FormMojitallyMain->InputCharCount : -1;
        return 3;
    };
    EXPECT_EQ(Program::RunMainWindow(host, u"12345"), 3);
    EXPECT_EQ(countDuringLoop, 12345);
    EXPECT_NE(host.Log.find("show;"), std::string::npos);
    EXPECT_LT(host.Log.find("show;"), host.Log.find("loop;"));
    EXPECT_EQ(FormMojitallyMain, nullptr) << "the window is gone with the loop";
}

}  // namespace
