#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mojitally::Platform {

// Unicode simple case folding: the one code point that `c` compares as when letter case is
// ignored ("Ω" and "ω" give "ω", "Ａ" and "ａ" give "ａ"); `c` itself when it has no other case.
char32_t SimpleCaseFold(char32_t c);

// A hash of `text` that is the same for texts equal without regard to letter case.
size_t HashIgnoringCase(std::u16string_view text);

// Whether the two texts are equal without regard to letter case.
bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace mojitally::Platform
