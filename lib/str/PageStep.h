#pragma once

// What the page kernel needs of a conversion: one shift for the units of two ranges that move by
// the same distance, and for one page of 256 units a table of 16 x 16 bytes that vector byte
// shuffles look up sixteen units at a time. Only plain data, so that a kernel built for another
// processor reads it as it is.

#include <cstddef>
#include <cstdint>

namespace mojitally::Unit_Str::CharConversion {

// The code units from `lo` on, `size` of them.
struct Range {
    char16_t lo = 0, size = 0;
};

constexpr size_t ShiftCount = 2;

struct PageStep {
    // Whether the page kernel can do the conversion at all.
    bool usable = false;
    Range shiftRange[ShiftCount];
    char16_t shiftBy = 0;
    // Whether any unit needs the table; without it the shifts do everything.
    bool hasPage = false;
    char16_t pageStart = 0;
    // The table in rows of 16 positions, one row for each high nibble of a position that has
    // units needing it, at most eight: rowOf[h] is 16 times the row of high nibble h, or 0xF0.
    size_t rowCount = 0;
    uint8_t rowOf[16] = {};
    // Whether a position needs the table, in two lookups by its nibbles: bit t of classOfHigh is
    // set for row t's nibble, and bit t of classOfLow for the low nibbles that row has units at.
    uint8_t classOfLow[16] = {}, classOfHigh[16] = {};
    // The rows make one table of 128 bytes, indexed by 16 x row + low nibble, which byte shuffles
    // look up a row at a time. A shuffle finds 0 only for indexes from 128 on, so with the index
    // lowered by 16 after each row, the rows up to a position's own all find something: each row
    // is stored XORed with the row before it, and their finds XOR into the entry.
    // first[t][j], for the unit at position j of row t: 0 where the shifts decide, else the output
    // is firstBase + the entry (Join and None: 8 bits; Split: the low 6 bits, and the top two
    // bits give the second unit, secondBase + them, or none for 0).
    char16_t firstBase = 0, secondBase = 0;
    uint8_t first[8][16] = {};
    // For Join, per letter: what a voiced sound mark behind it adds to its output (0: it takes
    // none), and in the top bit whether it takes a semi-voiced mark, which adds one more.
    uint8_t join[8][16] = {};
};

}  // namespace mojitally::Unit_Str::CharConversion
