/*
 * Checks that ErrorDialogFor takes its title from the user's language and its message from the
 * error. A FileError becomes a sentence in that language naming the action and the path, while a
 * std::logic_error keeps its own text, even in Japanese.
 */
#include "gui/core/ErrorDialog.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

#include <mojitally/FileError.h>

using namespace mojitally;

namespace {

using mojitally::Language;

TEST(ErrorDialog, SpeaksTheUsersLanguageForFileErrors) {
    const mojitally::FileError fileError(mojitally::FileAction::Write, "/k/Kakisora3.ini", ENOENT);
    const std::logic_error programFault("The modules are already running");
    const struct {
        const char* name;
        const std::exception& error;
        Language language;
        std::u16string title, messageStart;
    } rows[] = {
        {"file error, English", fileError, Language::English, u"Mojitally",
         u"Cannot write file \"/k/Kakisora3.ini\": "},
        {"file error, Japanese", fileError, Language::Japanese, u"モジタリー",
         u"ファイル「/k/Kakisora3.ini」に書き込めません: "},
        {"program fault, Japanese", programFault, Language::Japanese, u"モジタリー",
         u"The modules are already running"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Gui::ErrorDialogText text = Gui::ErrorDialogFor(row.error, row.language);
        EXPECT_EQ(text.Title, row.title);
        // Only the start of the message is fixed here; the system's text for the error code
        // follows the colon.
        EXPECT_TRUE(text.Message.starts_with(row.messageStart));
    }
}

}  // namespace
