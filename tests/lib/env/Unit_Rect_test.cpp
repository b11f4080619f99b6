/*
 * Pins how RectFToRect turns each float coordinate into an int32. Fractions are truncated toward
 * zero and values beyond the int32 range clamp to its ends. Infinities go to the matching end, and
 * NaN of either sign gives zero.
 */
#include <mojitally/Unit_Rect.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mojitally;

using mojitally::Unit_Rect::Rect;
using mojitally::Unit_Rect::RectF;
using mojitally::Unit_Rect::RectFToRect;

namespace {

constexpr int32_t Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Max = std::numeric_limits<int32_t>::max();
// Infinity is kept as a float constant so the table rows can use it.
constexpr float Infinity = std::numeric_limits<float>::infinity();

TEST(Unit_Rect, RectFToRectTruncatesTowardZeroAndSaturates) {
    struct Row {
        const char* name;
        RectF from;
        Rect to;
    };
    // 2147483520 is the largest float below 2^31, and -2147483904 is the next float below -2^31.
    // 16777217.0f cannot be stored and becomes 16777216, so that row expects the float's value
    // rather than the literal.
    const Row rows[] = {
        {"truncation, never rounding", {-0.5f, 0.9f, 10.99f, -3.7f}, {0, 0, 10, -3}},
        {"whole values", {-7.0f, 0.0f, 3.0f, 1e6f}, {-7, 0, 3, 1000000}},
        {"largest floats inside the range",
         {-2147483648.0f, 2147483520.0f, -2147483520.0f, 16777217.0f},
         {Min, 2147483520, -2147483520, 16777216}},
        {"just past the range", {2147483648.0f, -2147483904.0f, 3e9f, -3e9f}, {Max, Min, Max, Min}},
        {"infinities", {Infinity, -Infinity, 1e38f, -1e38f}, {Max, Min, Max, Min}},
        {"NaN gives zero", {std::nanf(""), -std::nanf(""), 1.5f, std::nanf("")}, {0, 0, 1, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // EXPECT_EQ compares whole rectangles, so all four fields must match.
        EXPECT_EQ(RectFToRect(row.from), row.to);
    }
}

}  // namespace
