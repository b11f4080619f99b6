/*
 * Checks that ParseInt32 accepts leading spaces, a sign, the "0X" and "$" hex prefixes and any
 * number of leading zeros within the int32 range. It must return no value for trailing spaces,
 * tabs, a sign after "$", an exponent or overflow.
 */
#include <gtest/gtest.h>

#include "platform/text/IntParse.h"

using namespace mojitally;

using mojitally::Platform::ParseInt32;

TEST(ParseInt32, AcceptsTheRuntimeForms) {
    EXPECT_EQ(ParseInt32(u"   -2147483648"), INT32_MIN);
    EXPECT_EQ(ParseInt32(u"0X7fffffff"), INT32_MAX);
    EXPECT_EQ(ParseInt32(u"-$1"), -1);
    EXPECT_EQ(ParseInt32(u"000000000000012"), 12);  // no length limit here
}

TEST(ParseInt32, RejectsWhatDoesNotConvert) {
    for (const char16_t* text : {u"", u" ", u"1 ", u"1.0", u"--1", u"0x", u"$-1", u"2147483648",
                                 u"-2147483649", u"$1FFFFFFFF", u"\t1", u"1e3", u"true"}) {
        EXPECT_FALSE(ParseInt32(text).has_value());
    }
}
