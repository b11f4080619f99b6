/*
 * Checks the three integer-to-text conversions. A table fixes the expected text for each: kanji
 * numerals with place words, kanji digit by digit, and full-width digits. Its rows cover zero, the
 * int32 extremes and negative values. A second test fixes the full-width minus for negative
 * values. A third compares each function with the Reference versions near every power of ten, with
 * both signs, and on 3000 seeded random values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include <mojitally/Unit_Str.h>
#include "tests/lib/str/ReferenceStr.h"

using namespace mojitally;

using namespace mojitally::Unit_Str;

namespace {

TEST(KanjiNumerals, Table) {
    const struct {
        int32_t value;
        // num drops the 一 before 十, 百 and 千 but keeps it before 万 and 億, as in 10 → 十, 1000 → 千
        // and 10000 → 一万. For 0, num is empty while the digit forms are not.
        std::u16string num, digits, zenkaku;
    } rows[] = {
        {0, u"", u"〇", u"０"},
        {1, u"一", u"一", u"１"},
        {7, u"七", u"七", u"７"},
        {10, u"十", u"一〇", u"１０"},
        {11, u"十一", u"一一", u"１１"},
        {20, u"二十", u"二〇", u"２０"},
        {99, u"九十九", u"九九", u"９９"},
        {105, u"百五", u"一〇五", u"１０５"},
        {110, u"百十", u"一一〇", u"１１０"},
        {1000, u"千", u"一〇〇〇", u"１０００"},
        {1001, u"千一", u"一〇〇一", u"１００１"},
        {2026, u"二千二十六", u"二〇二六", u"２０２６"},
        {10000, u"一万", u"一〇〇〇〇", u"１００００"},
        {10001, u"一万一", u"一〇〇〇一", u"１０００１"},
        {11000, u"一万千", u"一一〇〇〇", u"１１０００"},
        {100000, u"十万", u"一〇〇〇〇〇", u"１０００００"},
        {10000000, u"千万", u"一〇〇〇〇〇〇〇", u"１０００００００"},
        {12345678, u"千二百三十四万五千六百七十八", u"一二三四五六七八", u"１２３４５６７８"},
        {100000000, u"一億", u"一〇〇〇〇〇〇〇〇", u"１００００００００"},
        {100010000, u"一億一万", u"一〇〇〇一〇〇〇〇", u"１０００１００００"},
        {2147483647, u"二十一億四千七百四十八万三千六百四十七", u"二一四七四八三六四七",
         u"２１４７４８３６４７"},
        {-5, u"－五", u"－五", u"－５"},
        {INT32_MIN, u"－二十一億四千七百四十八万三千六百四十八", u"－二一四七四八三六四八",
         u"－２１４７４８３６４８"},
    };
    for (const auto& r : rows) {
        // One loop checks every row, so each failure is tagged with the row's value.
        SCOPED_TRACE(r.value);
        EXPECT_EQ(IntToKanjiNumStr(r.value), r.num);
        EXPECT_EQ(IntToKanjiDigitStr(r.value), r.digits);
        EXPECT_EQ(IntToZenkakuStr(r.value), r.zenkaku);
    }
}

// Our choice for negative values: the full-width minus that the other two functions write,
// followed by the numerals of the magnitude.
TEST(IntToKanjiNumStr, NegativeValuesTakeTheFullWidthMinus) {
    EXPECT_EQ(IntToKanjiNumStr(-1), u"－一");
    EXPECT_EQ(IntToKanjiNumStr(-10000), u"－一万");
    EXPECT_EQ(IntToKanjiNumStr(-2026), u"－" + IntToKanjiNumStr(2026));
}

TEST(KanjiNumerals, MatchTheReferenceNearPowersOfTenAndOnRandomValues) {
    std::vector<int64_t> values;
    // Both signs: values of one group without a sign take a path of their own.
    for (int64_t p = 1; p <= INT32_MAX; p *= 10) {
        for (int64_t v : {p - 1, p, p + 1, 2 * p, 10 * p - 1}) values.insert(values.end(), {v, -v});
    }
    std::mt19937 random(2026);
    // The fixed seed gives the same values on every run, and the cast spreads the 32-bit draws
    // over both signs.
    for (int n = 0; n < 3000; ++n) values.push_back(static_cast<int32_t>(random()));
    for (int64_t wide : values) {
        if (wide < INT32_MIN || wide > INT32_MAX) continue;
        int32_t v = static_cast<int32_t>(wide);
        // The negation is done in unsigned arithmetic. For INT32_MIN, 0u - 2147483648u gives
        // 2147483648, a magnitude int32_t cannot hold.
        uint32_t magnitude = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
        std::u16string sign = v < 0 ? u"－" : u"";
        ASSERT_EQ(IntToKanjiNumStr(v), sign + Reference::IntToKanjiNumStr(magnitude)) << v;
        std::u16string digits = Reference::ConvertCharWidth(IntToStrPlain(v), 0);
        ASSERT_EQ(IntToZenkakuStr(v), digits) << v;
        // Replacing each full-width digit i with KanjiDigits[i] turns the expected full-width text
        // into kanji digits, sign included.
        for (size_t i = 0; i < 10; ++i) {
            digits = Reference::ReplaceAllStr(digits, ZenkakuDigits.substr(i, 1), KanjiDigits[i]);
        }
        ASSERT_EQ(IntToKanjiDigitStr(v), digits) << v;
    }
}

}  // namespace
