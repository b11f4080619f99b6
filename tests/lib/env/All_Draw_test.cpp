/*
 * Tests the text-drawing option record and the module state that holds it. Init must return a
 * filled record to the drawing defaults, and the same again on a second call. A copy must keep its
 * own texts, and stopping the library modules must clear the module's option, saved option and
 * fallback font name. An access struct declared in the library's namespace lets the tests set and
 * read FFontName.
 */
#include <mojitally/All_Draw.h>

#include <gtest/gtest.h>

#include <memory>

#include <mojitally/Modules.h>

using namespace mojitally;

namespace mojitally::All_Draw {
struct RAllDrawTextOptionAccess {
    static std::u16string& FontName(RAllDrawTextOption& option) { return option.FFontName; }
};
}  // namespace mojitally::All_Draw

using mojitally::All_Draw::RAllDrawTextOption;
using mojitally::All_Draw::RAllDrawTextOptionAccess;

namespace {

// Every field listed gets a value other than its default, so Init and copies can be checked
// against this record.
RAllDrawTextOption FilledOption() {
    RAllDrawTextOption option;
    option.DrawRect = {1, 2, 3, 4};
    option.ClipRect = {5, 6, 7, 8};
    option.X = 9;
    option.Y = 10;
    option.Text = u"今日は";
    option.Vertical = true;
    option.FontFamilyName = u"Yu Gothic UI";
    option.FontHeight = 12;
    option.FontWeight = 700;
    option.Bold = option.Italic = true;
    option.Leading.ReflectLeading(1.5f, -2.0f);
    option.TextColor = 0xFF112233;
    option.BackColor = 0x80FFFFFF;
    option.Transparent = false;
    option.TextOpacity = 0.25f;
    option.Rotate90 = option.Clipping = option.Centering = true;
    option.EmojiColorEnable = option.EmojiColorCashEnable = true;
    RAllDrawTextOptionAccess::FontName(option) = u"游ゴシック";
    return option;
}

TEST(RAllDrawTextOption, InitGivesTheDrawingDefaults) {
    RAllDrawTextOption option = FilledOption();
    option.Init();
    // Init differs from default construction only in Transparent and TextOpacity.
    RAllDrawTextOption expected;  // every field zero, false or empty
    expected.Transparent = true;
    expected.TextOpacity = 1.0f;
    EXPECT_EQ(option, expected);
    EXPECT_TRUE(option.Text.empty());
    EXPECT_TRUE(option.FontFamilyName.empty());
    EXPECT_TRUE(RAllDrawTextOptionAccess::FontName(option).empty());

    RAllDrawTextOption again = option;
    // Init on a record already at the defaults must change nothing.
    again.Init();
    EXPECT_EQ(again, option);
}

TEST(RAllDrawTextOption, CopiesOwnTheirTexts) {
    RAllDrawTextOption original = FilledOption();
    RAllDrawTextOption copy = original;
    // Clearing the original must not reach the copy's texts.
    original.Init();
    EXPECT_EQ(copy, FilledOption());
}

TEST(All_Draw, StopReleasesTheModulesRecordTextAndObject) {
    {
        // Running starts the modules for this block and stops them when the block ends, which is
        // what the checks after it test.
        Modules::Running running(Modules::LibraryModules());
        // At start, the module's option must equal a default-constructed record, not the Init
        // defaults.
        EXPECT_EQ(All_Draw::TextOption, RAllDrawTextOption()) << "not given its defaults at start";
        All_Draw::TextOption = FilledOption();
        All_Draw::FallbackFontFamilyName = u"Yu Gothic UI";
        All_Draw::SavedTextOption = std::make_unique<RAllDrawTextOption>(FilledOption());
    }
    EXPECT_FALSE(All_Draw::SavedTextOption);
    EXPECT_TRUE(All_Draw::TextOption.Text.empty());
    EXPECT_TRUE(All_Draw::TextOption.FontFamilyName.empty());
    EXPECT_TRUE(RAllDrawTextOptionAccess::FontName(All_Draw::TextOption).empty());
    EXPECT_TRUE(All_Draw::FallbackFontFamilyName.empty());
}

}  // namespace
