/*
 * Checks that ReflectLeading stores both floats and that Init zeroes them, also when called a
 * second time.
 */
#include <gtest/gtest.h>

#include <mojitally/Unit_Type.h>

using namespace mojitally;

using mojitally::Unit_Type::RLeading;

namespace {

TEST(RLeading, ReflectLeadingSetsAndInitClears) {
    RLeading leading{};
    leading.ReflectLeading(1.5f, -2.0f);
    EXPECT_EQ(leading, (RLeading{1.5f, -2.0f}));
    leading.Init();
    EXPECT_EQ(leading, (RLeading{0.0f, 0.0f}));
    leading.Init();
    EXPECT_EQ(leading, (RLeading{0.0f, 0.0f}));
}

}  // namespace
