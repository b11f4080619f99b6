/*
 * Checks how the main form comes up from its layout, its first argument and the settings file
 * under a temporary home. A layout that names a handler the form lacks, or names one on an event
 * of the wrong kind, makes construction throw UnknownHandlerError carrying that name. A count
 * argument and a settings file set the count, the file name and the check box, and Destroy drops
 * the file handle. With neither, the form falls back to zero and an unticked box and writes
 * nothing into the home.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Form_MojitallyMain.h"
#include "app/Form_MojitallyMain_Layout.h"
#include "gui/qt/QtFormHost.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

namespace {

using mojitally::Form_MojitallyMain::MainLayout;
using mojitally::Form_MojitallyMain::TFormMojitallyMain;

// Each row changes one handler name in a copy of MainLayout. The third row uses a real paint
// handler's name on a click event, so a known name on the wrong kind of event must fail too.
TEST(WindowCreate, UnknownHandlerNamesStopCreation) {
    struct Row {
        const char* name;
        void (*change)(Gui::FormLayout&);
        std::string handler;
    };
    const Row rows[] = {
        {"form event", [](auto& l) { l.OnPaint = "FormPaints"; }, "FormPaints"},
        {"control event", [](auto& l) { l.Controls[1].OnMouseUp = "Close"; }, "Close"},
        {"handler of another kind",
         [](auto& l) { l.Controls[2].OnClick = "ImageCloseButtonPaint"; }, "ImageCloseButtonPaint"},
    };
    TestSupport::TempHome home;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Gui::FormLayout layout = MainLayout();
        row.change(layout);
        // The host and form are built inside the try, so each row starts a fresh window. Reaching
        // ADD_FAILURE means construction accepted the bad name.
        try {
            Gui::QtFormHost host;
            TFormMojitallyMain form(host, layout);
            ADD_FAILURE() << "no error";
        } catch (const Gui::UnknownHandlerError& error) {
            EXPECT_EQ(error.Name(), row.handler);
            // The message text must carry the handler's name as well, not only Name().
            EXPECT_NE(std::string(error.what()).find(row.handler), std::string::npos);
        }
    }
}

TEST(WindowCreate, ReadsCountAndSettingsAndReleasesThem) {
    TestSupport::TempHome home;
    // The settings live at Kakisora3/Kakisora3.ini under the home. A value of 1 for the key in
    // [Option] ticks the box.
    std::filesystem::create_directories(home.Dir() / "Kakisora3");
    TestSupport::WriteFile(home.Dir() / "Kakisora3/Kakisora3.ini",
                           "[Option]\r\nInputCharCountOneDayMessageDialogVisible=1\r\n");
    Gui::QtFormHost host;
    TFormMojitallyMain form(host, u"12345");
    EXPECT_EQ(form.InputCharCount, 12345);
    EXPECT_EQ(form.IniFileName, home.Dir().Path16() + u"/Kakisora3/Kakisora3.ini");
    EXPECT_TRUE(form.Checked);
    EXPECT_FALSE(form.CloseButtonMouseHover);
    // After Destroy, IniFile is null.
    form.Destroy();
    EXPECT_EQ(form.IniFile, nullptr);
}

TEST(WindowCreate, MissingArgumentAndSettingsGiveDefaults) {
    TestSupport::TempHome home;
    Gui::QtFormHost host;
    TFormMojitallyMain form(host);
    EXPECT_EQ(form.InputCharCount, 0);
    EXPECT_FALSE(form.Checked);
    // Missing settings create neither the folder nor the file.
    EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
}

}  // namespace
