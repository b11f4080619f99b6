#include <gtest/gtest.h>

#include "lib/env/All_File.h"

TEST(All_File, IconFontFollowsTheWindows11Test) {
    EXPECT_EQ(All_File::IconFontNameFor(true), u"Segoe Fluent Icons");
    EXPECT_EQ(All_File::IconFontNameFor(false), u"Segoe MDL2 Assets");
}
