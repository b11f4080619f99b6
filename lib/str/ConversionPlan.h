#pragma once

// A conversion prepared for speed: the map of every unit, what the voiced step needs, and what
// the block steps of each lane test.

#include <cstddef>
#include <initializer_list>

#include "lib/str/CharMap.h"
#include "lib/str/ConversionSteps.h"
#include "lib/str/PageStep.h"

namespace mojitally::Unit_Str::CharConversion {

constexpr char16_t VoicedMark = u'\uFF9E';
constexpr char16_t SemiVoicedMark = u'\uFF9F';

constexpr bool IsSoundMark(char16_t c) {
    return c == VoicedMark || c == SemiVoicedMark;
}

constexpr size_t TableRangeCount = 3;

// What the eight-unit block step asks of a block: the ranges that the shifts convert, the ranges
// whose units go through the map, and the ranges of every unit that the conversion changes or
// where its voiced step may act.
struct BlockRanges {
    Range shiftRange[ShiftCount];
    char16_t shiftBy[ShiftCount] = {};
    Range table[TableRangeCount];
    size_t tableCount = 0;
    Range touched[TableRangeCount];
};

// With the voiced step Split, the map gives voiced letters a second unit.
struct Plan {
    VoicedStep voiced = VoicedStep::None;
    CharMap map;
    // For Join, per sound mark: half-width letter -> full-width voiced letter. The 26 passes of
    // pairs merge into one scan because no pair can overlap another (a mark never starts one)
    // and a replacement never brings the two characters of a pair together.
    CharMap withMark[2];
    BlockRanges block;
    PageStep page;
};

// The single-character steps of one conversion, in the order they run.
CharMap Compose(std::initializer_list<ListPair> steps);

Plan MakePlan(VoicedStep voiced, const CharMap& map);

// The page kernel's step, made from the rest of the plan (PagePlan.cpp); `usable` is false where
// the conversion does not fit a page.
PageStep MakePageStep(const Plan& plan);

// How far a kernel went in the input and in the output.
struct Progress {
    size_t in, out;
};

// A kernel converts whole blocks from the start of its input while the output keeps this much
// room, and leaves the rest of the input, shorter than a block, to the caller.
constexpr size_t BlockRoom = 96;

using Kernel = Progress (*)(const char16_t* in, size_t size, char16_t* out, size_t room,
                            const Plan& plan);

}  // namespace mojitally::Unit_Str::CharConversion
