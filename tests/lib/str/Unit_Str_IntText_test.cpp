/*
 * Checks the integer text helpers. FormatIntStr is checked for width, comma grouping and zero or
 * blank padding, and IntToStrPlain at the int32 extremes. SafeStrToInt is checked on accepted and
 * rejected texts with a default, and RepeatStr on counts and empty text. Fixed tables pin exact
 * outputs, and one test builds the commas by hand from the plain digits near every power of ten.
 */
#include <gtest/gtest.h>

#include <climits>

#include <mojitally/Unit_Str.h>

using namespace mojitally::Unit_Str;

namespace {

// Width counts the digits and the minus sign but not the separators. For example, 5 at width 4
// with zero padding gives "0 005": four digits and one separator. -5 at width 4 gives "-005".
struct FormatRow {
    int32_t value, width;
    bool grouping, zeroPad;
    std::u16string expected;
};

TEST(FormatIntStr, Table) {
    // A width of zero or less means no padding, as the 42 row at width -3 shows.
    const FormatRow rows[] = {
        {0, 0, true, false, u"0"},
        {7, 0, true, false, u"7"},
        {999, 0, true, false, u"999"},
        {1000, 0, true, false, u"1,000"},
        {12345, 0, true, false, u"12,345"},
        {1000000, 0, true, false, u"1,000,000"},
        {1234567, 0, true, false, u"1,234,567"},
        {1234567890, 0, true, false, u"1,234,567,890"},
        {2147483647, 0, true, false, u"2,147,483,647"},
        {1234, 0, false, false, u"1234"},
        {-1, 0, true, false, u"-1"},
        {-123, 0, true, false, u"-123"},
        {-7, 0, false, false, u"-7"},
        {5, 2, false, true, u"05"},
        {5, 2, false, false, u" 5"},
        {12, 2, false, true, u"12"},
        {123, 2, false, true, u"123"},
        {42, -3, false, true, u"42"},
        {5, 3, true, true, u"005"},
        {5, 4, true, true, u"0 005"},
        {100, 4, true, true, u"0 100"},
        {5, 4, true, false, u"    5"},
        {12, 8, true, true, u"00 000 012"},
        {1234, 8, true, true, u"00,001,234"},
    };
    for (const FormatRow& r : rows) {
        SCOPED_TRACE(testing::Message() << r.value << " width " << r.width);
        EXPECT_EQ(FormatIntStr(r.value, r.width, r.grouping, r.zeroPad), r.expected);
    }
}

// Our choices where negative values meet padding and grouping: the minus sign stays directly in
// front of the digits, and the digits are padded and grouped as the magnitude would be.
TEST(FormatIntStr, NegativeValuesKeepTheSignInFront) {
    const FormatRow rows[] = {
        {-1234, 0, true, false, u"-1,234"}, {INT32_MIN, 0, true, false, u"-2,147,483,648"},
        {-5, 4, false, true, u"-005"},      {-5, 4, false, false, u"  -5"},
        {-5, 5, true, true, u"-0 005"},     {-1234, 8, true, true, u"-0,001,234"},
        {-12, 5, true, false, u"   -12"},
    };
    for (const FormatRow& r : rows) {
        SCOPED_TRACE(testing::Message() << r.value << " width " << r.width);
        EXPECT_EQ(FormatIntStr(r.value, r.width, r.grouping, r.zeroPad), r.expected);
    }
}

// A comma with nothing but blank padding on its left would dangle; it becomes a blank, and the
// length still matches the zero-padded form.
TEST(FormatIntStr, SpacePaddingPastASeparatorOfALargeValue) {
    // Eight digit places with 1234 give four blanks of padding plus the blank that replaces the
    // comma, then "1,234".
    EXPECT_EQ(FormatIntStr(1234, 8, true, false), u"     1,234");
    EXPECT_EQ(FormatIntStr(1234, 8, true, false).size(), FormatIntStr(1234, 8, true, true).size());
}

TEST(FormatIntStr, GroupingMatchesAPlainReferenceAtEveryPowerOfTen) {
    // The loop uses int64 so that p can reach 10^10 and end the loop without overflow. Each step
    // tries p - 1, p and p + 1 to cross every change in digit count, such as 999, 1000 and 1001.
    for (int64_t p = 1; p <= INT32_MAX; p *= 10) {
        for (int64_t v : {p - 1, p, p + 1}) {
            if (v > INT32_MAX) continue;
            std::u16string plain = IntToStrPlain(static_cast<int32_t>(v));
            std::u16string grouped;
            for (size_t i = 0; i < plain.size(); ++i) {
                // A comma goes before position i when the digits left from i are a multiple of
                // three. For "1234567" this is at i = 1 (six left) and i = 4 (three left), giving
                // "1,234,567".
                if (i > 0 && (plain.size() - i) % 3 == 0) grouped += u',';
                grouped += plain[i];
            }
            EXPECT_EQ(FormatIntStr(static_cast<int32_t>(v), 0, true, false), grouped) << v;
        }
    }
}

TEST(IntToStrPlain, Extremes) {
    EXPECT_EQ(IntToStrPlain(0), u"0");
    // The minimum is written as -2147483647 - 1 because 2147483648 does not fit an int, so
    // negating that literal would not give an int32 expression.
    EXPECT_EQ(IntToStrPlain(-2147483647 - 1), u"-2147483648");
    EXPECT_EQ(IntToStrPlain(2147483647), u"2147483647");
}

TEST(SafeStrToInt, Table) {
    // Every rejected text must give back this default unchanged.
    const int32_t d = -99;
    // The rows pin these cases: leading blanks are accepted and trailing ones rejected. $, 0x and
    // X are hex prefixes, and "$FFFFFFFF" wraps to -1. One past INT32_MAX is rejected, and so is a
    // full-width digit.
    const struct {
        std::u16string text;
        int32_t expected;
    } rows[] = {
        {u"123", 123},      {u"  42", 42},       {u"42 ", d},
        {u"", d},           {u"12a", d},         {u"-5", -5},
        {u"$FF", 255},      {u"$FFFFFFFF", -1},  {u"2147483647", 2147483647},
        {u"2147483648", d}, {u"00000000042", 0}, {u"-2147483648", 0},
        {u"0x1f", 31},      {u"X10", 16},        {u"$", d},
        {u"$100000000", d}, {u"+7", 7},          {u"-", d},
        {u"\uFF11", d},  // full-width digits are not digits here
    };
    for (const auto& r : rows) {
        // The trace label narrows each code unit to a char. It is only a label.
        SCOPED_TRACE(std::string(r.text.begin(), r.text.end()));
        EXPECT_EQ(SafeStrToInt(r.text, d), r.expected);
    }
}

TEST(RepeatStr, CountsAndEmptyText) {
    EXPECT_EQ(RepeatStr(u"ab", 3), u"ababab");
    EXPECT_EQ(RepeatStr(u"ab", 0), u"");
    // A negative count gives an empty string, like zero.
    EXPECT_EQ(RepeatStr(u"ab", -2), u"");
    EXPECT_EQ(RepeatStr(u"", 5), u"");
}

}  // namespace
