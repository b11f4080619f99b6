#pragma once

// The steps a conversion is made of, which both the engine's face and its plan speak of.

#include <string_view>

namespace mojitally::Unit_Str::CharConversion {

// What happens to voiced katakana before the single-character steps: a half-width letter and the
// sound mark behind it joined into the full-width voiced letter, a full-width voiced letter split
// into a half-width letter and a mark, or nothing.
enum class VoicedStep { None, Join, Split };

// One ReplaceChars step: character i of `from` becomes character i of `to`.
struct ListPair {
    std::u16string_view from, to;
};

}  // namespace mojitally::Unit_Str::CharConversion
