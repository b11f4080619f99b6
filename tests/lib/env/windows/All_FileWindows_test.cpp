#include <gtest/gtest.h>

#include "lib/Modules.h"
#include "lib/env/All_File.h"
#include "lib/types/Unit_Type.h"
#include "tests/platform/windows/Expected.h"

namespace {

TEST(All_FileWindows, TheIconFontFollowsTheSystemsName) {
    auto name = TestSupport::Expected("MOJITALLY_EXPECTED_OS_NAME");
    if (!name) GTEST_SKIP() << "MOJITALLY_EXPECTED_OS_NAME is not set";
    Modules::Running running(Modules::LibraryModules());
    const bool windows11 = *name == "Windows 11";
    EXPECT_EQ(All_File::IsWindows11, windows11);
    EXPECT_EQ(Unit_Type::IconFontName, windows11 ? u"Segoe Fluent Icons" : u"Segoe MDL2 Assets");
}

}  // namespace
