#pragma once

// The program the quick tests run in. The modules take its file title as the application's
// name, which names the application's data folder.
namespace mojitally::TestSupport {

inline constexpr char kQuickProgram[] = "test_quick";
inline constexpr char16_t kQuickProgram16[] = u"test_quick";

}  // namespace mojitally::TestSupport
