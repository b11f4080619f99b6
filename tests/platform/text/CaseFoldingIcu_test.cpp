// Our folding table against ICU's, for every code point. Both come from the same version of
// Unicode's data on Debian 12 (15.0); a newer ICU may fold letters added since.
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include "platform/text/CaseFolding.h"

using namespace mojitally;

namespace {

TEST(CaseFoldingIcu, EveryCodePointFoldsAsIcuFoldsIt) {
    UVersionInfo unicode;
    u_getUnicodeVersion(unicode);
    if (unicode[0] != 15 || unicode[1] != 0) GTEST_SKIP() << "ICU has another Unicode version";
    int differences = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const char32_t expected =
            static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
        if (Platform::SimpleCaseFold(c) != expected && ++differences <= 10) {
            ADD_FAILURE() << std::hex << "U+" << int(c) << " folds to U+"
                          << int(Platform::SimpleCaseFold(c)) << ", ICU says U+" << int(expected);
        }
    }
    EXPECT_EQ(differences, 0);
}

}  // namespace
