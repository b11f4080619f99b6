/*
 * Tests CentredIn, which places a window of the given size in the middle of a screen area given as
 * left, top, width and height. Where the window is larger than the area, the area's left or top
 * edge wins.
 */
#include "gui/core/Placement.h"

#include <gtest/gtest.h>

using namespace mojitally;

namespace {

using mojitally::Gui::CentredIn;
using mojitally::Gui::ScreenRect;

TEST(Placement, CentresInTheAreaAndKeepsTheTopLeftOfALargerWindowInIt) {
    const struct {
        const char* name;
        ScreenRect area;
        ScreenRect expected;
    } rows[] = {
        {"fits", {0, 0, 1280, 1024}, {355, 282, 570, 460}},
        {"right monitor below a panel", {1600, 30, 1600, 1050}, {2115, 325, 570, 460}},
        {"monitor left of the origin", {-1600, 0, 1600, 1080}, {-1085, 310, 570, 460}},
        {"exactly as large", {10, 20, 570, 460}, {10, 20, 570, 460}},
        {"one pixel to spare", {0, 0, 571, 461}, {0, 0, 570, 460}},
        {"too low: top edge wins", {0, 24, 640, 360}, {35, 24, 570, 460}},
        {"too narrow and too low", {100, 50, 500, 300}, {100, 50, 570, 460}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Worked case: in the "fits" row, (1280 - 570) / 2 gives 355, and with one pixel to spare,
        // (571 - 570) / 2 rounds down to 0.
        EXPECT_EQ(CentredIn(row.area, 570, 460), row.expected);
    }
}

}  // namespace
