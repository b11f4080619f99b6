// The page kernel's step of a conversion plan.
#include <algorithm>
#include <optional>
#include <vector>

#include <mojitally/ConversionLists.h>
#include "lib/str/ConversionPlan.h"

namespace mojitally::Unit_Str::CharConversion {
namespace {

char16_t Shifted(const PageStep& step, char16_t c) {
    for (const Range& range : step.shiftRange) {
        if (static_cast<char16_t>(c - range.lo) < range.size) {
            return static_cast<char16_t>(c + step.shiftBy);
        }
    }
    return c;
}

// The units that need the table: what the shifts get wrong, and Join's letters and marks.
std::vector<char16_t> PageUnits(const Plan& plan, const PageStep& step) {
    std::vector<char16_t> units;
    for (uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const char16_t c = static_cast<char16_t>(unit);
        const uint32_t entry = plan.map.Entry(c);
        if (CharMap::First(c, entry) != Shifted(step, c) || CharMap::Second(entry) != 0) {
            units.push_back(c);
        }
    }
    if (plan.voiced == VoicedStep::Join) {
        units.insert(units.end(), HankakuVoicedKana.begin(), HankakuVoicedKana.end());
    }
    std::sort(units.begin(), units.end());
    units.erase(std::unique(units.begin(), units.end()), units.end());
    return units;
}

// The smallest base below every value, if all of them lie within `span` above it.
std::optional<char16_t> BaseBelow(const std::vector<char16_t>& values, uint32_t span) {
    if (values.empty()) return char16_t{0};
    auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    if (uint32_t{*hi} - *lo + 1 > span) return std::nullopt;
    return static_cast<char16_t>(*lo - 1);
}

uint8_t& At(uint8_t (&table)[8][16], const PageStep& step, char16_t unit) {
    return table[step.rowOf[(unit >> 4) & 0xF] >> 4][unit & 0xF];
}

// One row for each high nibble that the units have, and the classes that find them.
bool FillRows(const std::vector<char16_t>& units, PageStep& step) {
    std::fill(std::begin(step.rowOf), std::end(step.rowOf), 0xF0);
    for (char16_t c : units) {
        const uint8_t high = (c >> 4) & 0xF, low = c & 0xF;
        if (step.rowOf[high] == 0xF0) {
            if (step.rowCount == std::size(step.first)) return false;
            step.rowOf[high] = static_cast<uint8_t>(16 * step.rowCount);
            step.classOfHigh[high] = static_cast<uint8_t>(1u << step.rowCount);
            ++step.rowCount;
        }
        step.classOfLow[low] |= step.classOfHigh[high];
    }
    return true;
}

// Each row XORed with the row before it, as the kernel's lookup wants them, the unused rows too.
void Chain(uint8_t (&table)[8][16]) {
    for (size_t row = std::size(table); row-- > 1;) {
        for (size_t j = 0; j < 16; ++j) table[row][j] ^= table[row - 1][j];
    }
}

// The first units (and Split's second units) of the page's units, as offsets from their bases.
bool FillFirst(const Plan& plan, const std::vector<char16_t>& units, PageStep& step) {
    const bool split = plan.voiced == VoicedStep::Split;
    std::vector<char16_t> firsts, seconds;
    for (char16_t c : units) {
        const uint32_t entry = plan.map.Entry(c);
        if (CharMap::First(c, entry) != Shifted(step, c))
            firsts.push_back(CharMap::First(c, entry));
        if (CharMap::Second(entry) != 0) seconds.push_back(CharMap::Second(entry));
    }
    std::optional<char16_t> firstBase = BaseBelow(firsts, split ? 63 : 255);
    std::optional<char16_t> secondBase = BaseBelow(seconds, 3);
    if (!firstBase || !secondBase) return false;
    step.firstBase = *firstBase;
    step.secondBase = *secondBase;
    for (char16_t c : units) {
        const uint32_t entry = plan.map.Entry(c);
        const char16_t first = CharMap::First(c, entry), second = CharMap::Second(entry);
        uint32_t code = first != Shifted(step, c) ? first - step.firstBase : 0u;
        if (second != 0) code |= uint32_t(second - step.secondBase) << 6;
        At(step.first, step, c) = static_cast<uint8_t>(code);
    }
    return true;
}

// What a sound mark adds to the output of the letter before it, which the kernel adds to the
// letter's entry in the table.
bool FillJoin(const Plan& plan, PageStep& step) {
    for (size_t i = 0; i < ZenkakuVoicedKana.size(); ++i) {
        const char16_t letter = HankakuVoicedKana[2 * i];
        const uint32_t added = char16_t(plan.map(ZenkakuVoicedKana[i]) - plan.map(letter));
        const uint32_t first = At(step.first, step, letter);
        if (first == 0 || first + added > 0xFF) return false;
        uint8_t& join = At(step.join, step, letter);
        if (HankakuVoicedKana[2 * i + 1] == VoicedMark) {
            if (added == 0 || added > 0x7F) return false;
            join = static_cast<uint8_t>(join | added);
        } else {
            if ((join & 0x7F) + 1u != added) return false;
            join |= 0x80;
        }
    }
    return true;
}

}  // namespace

// What the page kernel needs, where the conversion fits it: all units that need the table lie in
// one page, away from its first and last position (units outside the page look like those), and
// their outputs lie close enough together for a byte each; their positions have at most eight
// high nibbles.
PageStep MakePageStep(const Plan& plan) {
    PageStep step;
    // The runs that move by the distance of the longest; the table takes the others.
    step.shiftBy = plan.block.shiftBy[0];
    for (size_t k = 0; k < ShiftCount; ++k) {
        if (plan.block.shiftBy[k] == step.shiftBy) step.shiftRange[k] = plan.block.shiftRange[k];
    }
    const std::vector<char16_t> units = PageUnits(plan, step);
    step.usable = true;
    if (units.empty()) return step;
    const char16_t pageStart = units.front() & 0xFF00;
    if ((units.back() & 0xFF00) != pageStart || units.front() == pageStart ||
        units.back() == pageStart + 0xFF) {
        return PageStep{};
    }
    step.hasPage = true;
    step.pageStart = pageStart;
    if (!FillRows(units, step) || !FillFirst(plan, units, step)) return PageStep{};
    if (plan.voiced == VoicedStep::Join && !FillJoin(plan, step)) return PageStep{};
    Chain(step.first);
    Chain(step.join);
    return step;
}

}  // namespace mojitally::Unit_Str::CharConversion
