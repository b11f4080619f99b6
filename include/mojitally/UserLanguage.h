#pragma once

#include <mojitally/Export.h>

namespace mojitally {

// The languages the program speaks to its user in.
enum class Language { English, Japanese };

// Japanese when the user's locale for messages is Japanese, English otherwise. On Windows the
// user's display language; elsewhere the first of LC_ALL, LC_MESSAGES and LANG that is set, read
// from the environment so that it holds even where that locale is not installed.
[[nodiscard]] MOJITALLY_API Language UserLanguage();

}  // namespace mojitally
