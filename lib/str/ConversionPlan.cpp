/*
 * Builds a Plan from a voiced step and a composed character map. The plan holds the map, the Join
 * pairs or Split second units, and the shift runs that the block kernels apply with lane
 * arithmetic. It also holds the table ranges whose units need a map lookup, and the touched ranges
 * that let a kernel skip blocks that do not change. MakePlan adds the voiced step before the
 * ranges, because Split's entries change plan.map, which the touched scan reads; the page step
 * comes last because it reads the rest of the plan.
 */
#include "lib/str/ConversionPlan.h"

#include <algorithm>
#include <array>
#include <vector>

#include <mojitally/ConversionLists.h>

namespace mojitally::Unit_Str::CharConversion {
namespace {

// Checked at compile time: every odd position of the half-width list is a sound mark, and that
// list is twice as long as the full-width one, which the 2*i indexing in AddVoicedStep relies on.
static_assert(
    [] {
        for (size_t i = 1; i < HankakuVoicedKana.size(); i += 2) {
            if (!IsSoundMark(HankakuVoicedKana[i])) return false;
        }
        return HankakuVoicedKana.size() == 2 * ZenkakuVoicedKana.size();
    }(),
    "every half-width voiced pair is a letter and a sound mark");

struct ShiftRun {
    Range range;
    char16_t shift;
};

// Runs of consecutive code units that the map moves by the same distance, longest first.
std::vector<ShiftRun> ShiftRuns(const CharMap& map) {
    std::vector<ShiftRun> runs;
    for (uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
        // The shift is the wrapped 16-bit difference, so a unit moved down gets a large value that
        // lane addition wraps back.
        char16_t c = static_cast<char16_t>(unit), shift = static_cast<char16_t>(map(c) - c);
        if (shift == 0) continue;
        // A unit extends the last run only when it directly follows that run with the same shift;
        // units 0x41 to 0x43, each moved by 0xFEE0, make one run of size 3.
        if (!runs.empty() && runs.back().shift == shift &&
            runs.back().range.lo + runs.back().range.size == unit) {
            ++runs.back().range.size;
        } else {
            runs.push_back({{c, 1}, shift});
        }
    }
    // A stable sort keeps runs of equal length in code-unit order, so the runs that get the
    // ShiftCount lane slots are always the same.
    std::stable_sort(runs.begin(), runs.end(), [](const ShiftRun& a, const ShiftRun& b) {
        return a.range.size > b.range.size;
    });
    return runs;
}

// Covers `units` with at most TableRangeCount ranges, closing the narrowest gaps first.
std::array<Range, TableRangeCount> Cover(std::vector<char16_t> units) {
    std::sort(units.begin(), units.end());
    std::vector<std::pair<uint32_t, uint32_t>> spans;  // first and last unit
    for (char16_t unit : units) {
        // Adjacent or repeated units join the last span, so duplicates add nothing.
        if (!spans.empty() && unit <= spans.back().second + 1) {
            spans.back().second = unit;
        } else {
            spans.emplace_back(unit, unit);
        }
    }
    // Merges the neighbours with the smallest gap, the first on a tie. The spans [10,12], [20,20],
    // [22,25] and [40,41] have gaps of 8, 2 and 15, so [20,20] and [22,25] become [20,25].
    while (spans.size() > TableRangeCount) {
        size_t narrowest = 0;
        for (size_t i = 1; i + 1 < spans.size(); ++i) {
            uint32_t gap = spans[i + 1].first - spans[i].second;
            if (gap < spans[narrowest + 1].first - spans[narrowest].second) narrowest = i;
        }
        spans[narrowest].second = spans[narrowest + 1].second;
        spans.erase(spans.begin() + static_cast<ptrdiff_t>(narrowest) + 1);
    }
    // Slots left unused keep size zero; AddRanges skips them for the table.
    std::array<Range, TableRangeCount> ranges{};
    for (size_t i = 0; i < spans.size(); ++i) {
        ranges[i] = {static_cast<char16_t>(spans[i].first),
                     static_cast<char16_t>(spans[i].second - spans[i].first + 1)};
    }
    return ranges;
}

// The voiced step's units in the map and in the table ranges: Join's letters and marks, Split's
// voiced letters with their second unit.
void AddVoicedStep(Plan& plan, const CharMap& map, std::vector<char16_t>& tableUnits) {
    for (size_t i = 0; plan.voiced != VoicedStep::None && i < ZenkakuVoicedKana.size(); ++i) {
        char16_t letter = HankakuVoicedKana[2 * i], mark = HankakuVoicedKana[2 * i + 1];
        if (plan.voiced == VoicedStep::Join) {
            // withMark[1] serves the semi-voiced mark and withMark[0] the voiced one. The letter
            // and its mark join the table units so that blocks holding them reach the map.
            plan.withMark[mark == SemiVoicedMark].Set(letter, ZenkakuVoicedKana[i]);
            tableUnits.insert(tableUnits.end(), {letter, mark});
        } else {
            // Split gives the full-width letter what the composed map makes of its half-width
            // letter and its mark, so the later steps still apply to both units.
            plan.map.Set(ZenkakuVoicedKana[i], map(letter), map(mark));
            tableUnits.push_back(ZenkakuVoicedKana[i]);
        }
    }
}

void AddRanges(Plan& plan, const CharMap& map, std::vector<char16_t> tableUnits) {
    BlockRanges& block = plan.block;
    std::vector<ShiftRun> runs = ShiftRuns(map);
    for (size_t i = 0; i < runs.size(); ++i) {
        // The ShiftCount longest runs become lane shifts; the units of the shorter runs go to the
        // table ranges and through the map.
        if (i < ShiftCount) {
            block.shiftRange[i] = runs[i].range;
            block.shiftBy[i] = runs[i].shift;
            continue;
        }
        for (char16_t k = 0; k < runs[i].range.size; ++k) {
            tableUnits.push_back(static_cast<char16_t>(runs[i].range.lo + k));
        }
    }
    for (Range range : Cover(std::move(tableUnits))) {
        if (range.size != 0) block.table[block.tableCount++] = range;
    }
    std::vector<char16_t> touched;
    // Covers every unit that plan.map changes, Split's entries included. For Join it adds both
    // marks, since a mark changes what the letter before it becomes.
    for (uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
        if (plan.map.Changes(static_cast<char16_t>(unit))) {
            touched.push_back(static_cast<char16_t>(unit));
        }
    }
    if (plan.voiced == VoicedStep::Join) {
        touched.insert(touched.end(), {VoicedMark, SemiVoicedMark});
    }
    std::array<Range, TableRangeCount> touchedRanges = Cover(std::move(touched));
    std::copy(touchedRanges.begin(), touchedRanges.end(), block.touched);
}

}  // namespace

CharMap Compose(std::initializer_list<ListPair> steps) {
    CharMap map;
    // Prepending from the last step to the first makes the first step given act first on each
    // character.
    for (auto step = std::rbegin(steps); step != std::rend(steps); ++step) {
        map.PrependPasses(step->from, step->to);
    }
    return map;
}

Plan MakePlan(VoicedStep voiced, const CharMap& map) {
    Plan plan;
    plan.voiced = voiced;
    plan.map = map;
    std::vector<char16_t> tableUnits;
    AddVoicedStep(plan, map, tableUnits);
    AddRanges(plan, map, std::move(tableUnits));
    plan.page = MakePageStep(plan);
    return plan;
}

}  // namespace mojitally::Unit_Str::CharConversion
