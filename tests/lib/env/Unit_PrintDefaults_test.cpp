/*
 * Checks the print defaults that starting the modules sets. It pins A4 paper in millimetres, print
 * pixels and screen pixels, and an equal margin on both sides. It also pins the print and screen
 * ratios and the default printer choice. Resetting restores the printer choice, and stopping
 * releases the printer sizes that printing code left and empties the name.
 */
#include <mojitally/Unit_PrintDefaults.h>

#include <gtest/gtest.h>

#include <memory>

#include <mojitally/Modules.h>

using namespace mojitally;

using namespace mojitally::Unit_PrintDefaults;
using mojitally::Unit_Rect::Point;

namespace {

// The sizes are constants of their own; what holds between them is that they describe one A4
// sheet, at one resolution, with an even margin.
TEST(Unit_PrintDefaults, StartDescribesOneA4SheetInEveryUnit) {
    Modules::Running running(Modules::LibraryModules());
    EXPECT_EQ(PaperKind, 9) << "DEVMODE's A4";
    EXPECT_EQ(PaperSizeMm, (Point{210, 297}));
    // Millimetres over 25.4 give inches, times PrintDpi gives print pixels; for example 210 mm is
    // about 8.27 inches.
    const auto mmToPrintPx = [](int32_t mm) { return mm / 25.4 * PrintDpi; };
    // Within a 300th of an inch.
    EXPECT_NEAR(PaperSizePrintPx.X, mmToPrintPx(PaperSizeMm.X), 2.0);
    EXPECT_NEAR(PaperSizePrintPx.Y, mmToPrintPx(PaperSizeMm.Y), 2.0);
    EXPECT_NEAR(PaperSizePrintPx.X * double(PrintToScreenRatio), PaperSizeScreenPx.X, 0.5);
    EXPECT_NEAR(PaperSizePrintPx.Y * double(PrintToScreenRatio), PaperSizeScreenPx.Y, 0.5);
    // The printable area plus one offset on each side fills the sheet exactly, which makes the
    // margin even.
    EXPECT_EQ(PrintableSizePrintPx.X + 2 * PaperOffsetPrintPx.X, PaperSizePrintPx.X);
    EXPECT_EQ(PrintableSizePrintPx.Y + 2 * PaperOffsetPrintPx.Y, PaperSizePrintPx.Y);
    // A positive offset rules out a sheet with no margin.
    EXPECT_GT(PaperOffsetPrintPx.X, 0);
    EXPECT_FLOAT_EQ(PrintToScreenRatio * static_cast<float>(PrintDpi), 96.0f);
    EXPECT_FLOAT_EQ(PrintToScreenRatio * ScreenToPrintRatio, 1.0f);
    EXPECT_EQ(PrinterIndex, -1) << "the default printer";
    EXPECT_TRUE(PrinterName.empty());
}

TEST(Unit_PrintDefaults, ResetSelectsTheDefaultPrinterAgain) {
    Modules::Running running(Modules::LibraryModules());
    // Values other than the defaults are set first, so that reset has something to undo.
    PrinterIndex = 3;
    PrinterName = u"Office";
    ResetPrintDefaults();
    EXPECT_EQ(PrinterIndex, -1);
    EXPECT_TRUE(PrinterName.empty());
}

TEST(Unit_PrintDefaults, StopReleasesWhatPrintingCodeLeft) {
    {
        Modules::Running running(Modules::LibraryModules());
        // Start leaves both pointers empty. The test then fills them as printing code would, and
        // the end of the scope must release them.
        EXPECT_FALSE(PrinterPaperSizePrintPx);
        EXPECT_FALSE(PrinterPrintableSizePrintPx);
        PrinterPaperSizePrintPx = std::make_unique<Point>(Point{5100, 6600});
        PrinterPrintableSizePrintPx = std::make_unique<Point>(Point{4900, 6400});
        PrinterName = u"Office";
    }
    EXPECT_FALSE(PrinterPaperSizePrintPx);
    EXPECT_FALSE(PrinterPrintableSizePrintPx);
    EXPECT_TRUE(PrinterName.empty());
}

}  // namespace
