/*
 * Tests RDate's value rules. A date is empty when any field is zero, Equal compares all three
 * fields, and Init returns it to 0-0-0. KanjiText writes the fields as plain numbers between 年, 月
 * and 日 without checking their range.
 */
#include <gtest/gtest.h>

#include <mojitally/Unit_Type.h>

using namespace mojitally;

using mojitally::Unit_Type::RDate;

namespace {

// Only zero counts as empty: negative fields and INT32_MIN leave the date non-empty.
TEST(RDate, AnyZeroFieldMakesItEmpty) {
    const struct {
        RDate date;
        bool empty;
    } rows[] = {
        {{2026, 2, 3}, false}, {{0, 2, 3}, true},          {{2026, 0, 5}, true},
        {{2026, 2, 0}, true},  {{0, 0, 0}, true},          {{-1, -1, -1}, false},
        {{1, 1, 1}, false},    {{INT32_MIN, 1, 1}, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.date.Year << "-" << r.date.Month << "-" << r.date.Day);
        EXPECT_EQ(r.date.IsEmpty(), r.empty);
    }
}

TEST(RDate, EqualComparesEveryField) {
    const RDate date{2026, 2, 3};
    EXPECT_TRUE(date.Equal(RDate{2026, 2, 3}));
    EXPECT_FALSE(date.Equal(RDate{2025, 2, 3}));
    EXPECT_FALSE(date.Equal(RDate{2026, 3, 3}));
    EXPECT_FALSE(date.Equal(RDate{2026, 2, 4}));
}

TEST(RDate, InitEmptiesTheDate) {
    RDate date{-7, 13, 99};
    date.Init();
    EXPECT_TRUE(date.IsEmpty());
    EXPECT_TRUE(date.Equal(RDate{0, 0, 0}));
}

TEST(RDate, KanjiTextUsesTheKanjiAndPlainNumbers) {
    EXPECT_EQ(RDate({2026, 2, 3}).KanjiText(), u"2026年2月3日");
    // An empty date still gives text, not an empty string.
    EXPECT_EQ(RDate({0, 0, 0}).KanjiText(), u"0年0月0日");
    EXPECT_EQ(RDate({-1, 13, 32}).KanjiText(), u"-1年13月32日");
}

}  // namespace
