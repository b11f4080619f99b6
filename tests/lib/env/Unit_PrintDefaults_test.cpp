#include <mojitally/Unit_PrintDefaults.h>

#include <gtest/gtest.h>

#include <memory>

#include <mojitally/Modules.h>

using namespace mojitally;

using namespace mojitally::Unit_PrintDefaults;
using mojitally::Unit_Rect::Point;

namespace {

TEST(Unit_PrintDefaults, StartSetsTheA4Page) {
    Modules::Running running(Modules::LibraryModules());
    EXPECT_EQ(PrintDpi, 600);
    EXPECT_EQ(PaperKind, 9);
    EXPECT_EQ(PaperSizePrintPx, (Point{4960, 7014}));
    EXPECT_EQ(PaperOffsetPrintPx, (Point{70, 70}));
    EXPECT_EQ(PrintableSizePrintPx, (Point{4820, 6874}));
    EXPECT_EQ(PaperSizeScreenPx, (Point{794, 1122}));
    EXPECT_EQ(PaperSizeMm, (Point{210, 297}));
    EXPECT_EQ(PrinterIndex, -1);
    EXPECT_TRUE(PrinterName.empty());

    EXPECT_EQ(PrintableSizePrintPx.X + 2 * PaperOffsetPrintPx.X, PaperSizePrintPx.X);
    EXPECT_EQ(PrintableSizePrintPx.Y + 2 * PaperOffsetPrintPx.Y, PaperSizePrintPx.Y);
    EXPECT_EQ(PrintToScreenRatio, 0.16f);
    EXPECT_FLOAT_EQ(PrintToScreenRatio * static_cast<float>(PrintDpi), 96.0f);
    EXPECT_EQ(ScreenToPrintRatio * 96.0f, 600.0f);
}

TEST(Unit_PrintDefaults, ResetSelectsTheDefaultPrinterAgain) {
    Modules::Running running(Modules::LibraryModules());
    PrinterIndex = 3;
    PrinterName = u"Office";
    ResetPrintDefaults();
    EXPECT_EQ(PrinterIndex, -1);
    EXPECT_TRUE(PrinterName.empty());
}

TEST(Unit_PrintDefaults, StopReleasesWhatPrintingCodeLeft) {
    {
        Modules::Running running(Modules::LibraryModules());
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
