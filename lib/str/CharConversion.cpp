#include "lib/str/CharConversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "lib/str/Unit_Str.h"

namespace Unit_Str::CharConversion {
namespace {

// What every UTF-16 code unit becomes: one unit, stored as the difference to add, and possibly a
// second unit (0 for none) in the upper half of the same entry. Pages of 256 units that nothing
// changes share one page of zeros, so a lookup is two loads and no branch.
class CharMap {
  public:
    CharMap() : entries_(256, 0) { pageBase_.fill(0); }

    char16_t operator()(char16_t c) const { return First(c, Entry(c)); }

    uint32_t Entry(char16_t c) const { return entries_[pageBase_[c >> 8] + (c & 0xFF)]; }
    static char16_t First(char16_t c, uint32_t entry) { return static_cast<char16_t>(c + entry); }
    static char16_t Second(uint32_t entry) { return static_cast<char16_t>(entry >> 16); }

    void Set(char16_t from, char16_t to, char16_t second = 0) {
        uint32_t& base = pageBase_[from >> 8];
        if (base == 0) {
            base = static_cast<uint32_t>(entries_.size());
            entries_.resize(entries_.size() + 256, 0);
        }
        entries_[base + (from & 0xFF)] = static_cast<char16_t>(to - from) | uint32_t{second} << 16;
    }

    // Puts the passes of `FromChars` to `ToChars` in front of what the map does already. Taken
    // from the last pass to the first, each pass only decides what its own character becomes:
    // whatever the map (the later passes) makes of the character it is replaced by.
    void PrependPasses(std::u16string_view FromChars, std::u16string_view ToChars) {
        for (size_t i = std::min(FromChars.size(), ToChars.size()); i-- > 0;) {
            Set(FromChars[i], (*this)(ToChars[i]));
        }
    }

  private:
    std::array<uint32_t, 256> pageBase_;
    std::vector<uint32_t> entries_;
};

constexpr char16_t VoicedMark = u'\uFF9E';
constexpr char16_t SemiVoicedMark = u'\uFF9F';

constexpr bool IsSoundMark(char16_t c) {
    return c == VoicedMark || c == SemiVoicedMark;
}

static_assert(
    [] {
        for (size_t i = 1; i < HankakuVoicedKana.size(); i += 2) {
            if (!IsSoundMark(HankakuVoicedKana[i])) return false;
        }
        return HankakuVoicedKana.size() == 2 * ZenkakuVoicedKana.size();
    }(),
    "every half-width voiced pair is a letter and a sound mark");

// The code units from `lo` on, `size` of them.
struct Range {
    char16_t lo = 0, size = 0;
};

// Eight code units in one 128-bit register, through the vector extension of GCC and Clang: the
// portable loop form of the block step does not vectorise reliably.
using Lanes = uint16_t __attribute__((vector_size(16)));
using SignedLanes = int16_t __attribute__((vector_size(16)));
constexpr size_t BlockSize = sizeof(Lanes) / sizeof(char16_t);
constexpr size_t ShiftCount = 2;
constexpr size_t TableRangeCount = 3;

// A range tested on all lanes at once. Moving the range's start to -32768 turns the unsigned test
// into one signed comparison, which the vector unit has.
struct LaneRange {
    Lanes bias;
    SignedLanes limit;

    LaneRange() : LaneRange(Range{}) {}
    explicit LaneRange(Range range) {
        for (size_t lane = 0; lane < BlockSize; ++lane) {
            bias[lane] = static_cast<char16_t>(0x8000 - range.lo);
            limit[lane] = static_cast<int16_t>(range.size - 0x8000);
        }
    }

    Lanes Holds(Lanes units) const {
        return reinterpret_cast<Lanes>(reinterpret_cast<SignedLanes>(units + bias) < limit);
    }
};

bool AnyLane(Lanes mask) {
    uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// The first lane set in a mask that has one.
size_t FirstLane(Lanes mask) {
    uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    constexpr size_t LanesPerHalf = BlockSize / 2, BitsPerLane = 16;
    if (halves[0] != 0) return static_cast<size_t>(std::countr_zero(halves[0])) / BitsPerLane;
    return LanesPerHalf + static_cast<size_t>(std::countr_zero(halves[1])) / BitsPerLane;
}

// Converts a block of units at once: every lane by the shifts, then the lanes in a table range one
// by one through the map.
struct BlockStep {
    LaneRange table[TableRangeCount];
    LaneRange shiftRange[ShiftCount];
    Lanes shiftBy[ShiftCount] = {};
    LaneRange soundMarks;  // for Join

    // Returns how many lanes it converted: all of them, or those before the first lane where the
    // voiced step may act (what it wrote from there on is to be written over). For Join that is
    // the lane in front of the first sound mark, a letter that the mark may join.
    template <VoicedStep Voiced>
    size_t Apply(const char16_t* in, char16_t* out, const CharMap& map) const {
        Lanes units;
        std::memcpy(&units, in, sizeof units);
        size_t limit = BlockSize;
        if (Voiced == VoicedStep::Join) {
            Lanes marks = soundMarks.Holds(units);
            if (AnyLane(marks)) limit = std::max<size_t>(FirstLane(marks), 1) - 1;
            if (limit == 0) return 0;
        }
        Lanes result = units;
        for (size_t k = 0; k < ShiftCount; ++k) result += shiftRange[k].Holds(units) & shiftBy[k];
        std::memcpy(out, &result, sizeof result);
        Lanes needsMap = {};
        for (const LaneRange& range : table) needsMap |= range.Holds(units);
        if (!AnyLane(needsMap)) return limit;
        // Going through the map for every lane costs less than branching on the lanes that need
        // it, which are too unpredictable.
        uint32_t anyEntry = 0;
        for (size_t lane = 0; lane < BlockSize; ++lane) {
            uint32_t entry = map.Entry(in[lane]);
            out[lane] = CharMap::First(in[lane], entry);
            anyEntry |= entry;
        }
        if (Voiced == VoicedStep::Split && CharMap::Second(anyEntry) != 0) {
            size_t lane = 0;
            while (CharMap::Second(map.Entry(in[lane])) == 0) ++lane;
            return lane;
        }
        return limit;
    }
};

struct ShiftRun {
    Range range;
    char16_t shift;
};

// Runs of consecutive code units that the map moves by the same distance, longest first.
std::vector<ShiftRun> ShiftRuns(const CharMap& map) {
    std::vector<ShiftRun> runs;
    for (uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
        char16_t c = static_cast<char16_t>(unit), shift = static_cast<char16_t>(map(c) - c);
        if (shift == 0) continue;
        if (!runs.empty() && runs.back().shift == shift &&
            runs.back().range.lo + runs.back().range.size == unit) {
            ++runs.back().range.size;
        } else {
            runs.push_back({{c, 1}, shift});
        }
    }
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
        if (!spans.empty() && unit <= spans.back().second + 1) {
            spans.back().second = unit;
        } else {
            spans.emplace_back(unit, unit);
        }
    }
    while (spans.size() > TableRangeCount) {
        size_t narrowest = 0;
        for (size_t i = 1; i + 1 < spans.size(); ++i) {
            uint32_t gap = spans[i + 1].first - spans[i].second;
            if (gap < spans[narrowest + 1].first - spans[narrowest].second) narrowest = i;
        }
        spans[narrowest].second = spans[narrowest + 1].second;
        spans.erase(spans.begin() + static_cast<ptrdiff_t>(narrowest) + 1);
    }
    std::array<Range, TableRangeCount> ranges{};
    for (size_t i = 0; i < spans.size(); ++i) {
        ranges[i] = {static_cast<char16_t>(spans[i].first),
                     static_cast<char16_t>(spans[i].second - spans[i].first + 1)};
    }
    return ranges;
}

// The single-character steps of one conversion, in the order they run.
CharMap Compose(std::initializer_list<ListPair> steps) {
    CharMap map;
    for (auto step = std::rbegin(steps); step != std::rend(steps); ++step) {
        map.PrependPasses(step->from, step->to);
    }
    return map;
}

std::u16string MapUnits(std::u16string_view s, const CharMap& map) {
    std::u16string out(s.size(), u'\0');
    for (size_t i = 0; i < s.size(); ++i) out[i] = map(s[i]);
    return out;
}

}  // namespace

// A conversion prepared for speed. Most of a text is characters that a conversion leaves alone or
// moves by a fixed distance (ASCII to full width, katakana to hiragana), which a block step does
// by a few shifts at once; the few others go through the map. Blocks where the voiced step may
// act go unit by unit. With the voiced step Split, the map gives voiced letters a second unit.
struct Plan {
    VoicedStep voiced = VoicedStep::None;
    CharMap map;
    // For Join, per sound mark: half-width letter -> full-width voiced letter. The 26 passes of
    // pairs merge into one scan because no pair can overlap another (a mark never starts one)
    // and a replacement never brings the two characters of a pair together.
    CharMap withMark[2];
    BlockStep block;
};

namespace {

Plan MakePlan(VoicedStep voiced, const CharMap& map) {
    Plan plan;
    plan.voiced = voiced;
    plan.map = map;
    std::vector<char16_t> tableUnits;
    for (size_t i = 0; voiced != VoicedStep::None && i < ZenkakuVoicedKana.size(); ++i) {
        char16_t letter = HankakuVoicedKana[2 * i], mark = HankakuVoicedKana[2 * i + 1];
        if (voiced == VoicedStep::Join) {
            plan.withMark[mark == SemiVoicedMark].Set(letter, ZenkakuVoicedKana[i]);
            tableUnits.insert(tableUnits.end(), {letter, mark});
        } else {
            plan.map.Set(ZenkakuVoicedKana[i], map(letter), map(mark));
            tableUnits.push_back(ZenkakuVoicedKana[i]);
        }
    }
    if (voiced == VoicedStep::Join) plan.block.soundMarks = LaneRange({VoicedMark, 2});
    std::vector<ShiftRun> runs = ShiftRuns(map);
    for (size_t i = 0; i < runs.size(); ++i) {
        if (i < ShiftCount) {
            plan.block.shiftRange[i] = LaneRange(runs[i].range);
            for (size_t lane = 0; lane < BlockSize; ++lane)
                plan.block.shiftBy[i][lane] = runs[i].shift;
            continue;
        }
        for (char16_t k = 0; k < runs[i].range.size; ++k) {
            tableUnits.push_back(static_cast<char16_t>(runs[i].range.lo + k));
        }
    }
    std::array<Range, TableRangeCount> tableRanges = Cover(std::move(tableUnits));
    for (size_t k = 0; k < TableRangeCount; ++k) plan.block.table[k] = LaneRange(tableRanges[k]);
    return plan;
}

// Converts the unit at `i`, with the voiced step, and returns where the next one starts.
template <VoicedStep Voiced>
size_t ConvertOne(std::u16string_view s, size_t i, char16_t*& out, const Plan& plan) {
    char16_t c = s[i++];
    if constexpr (Voiced == VoicedStep::Split) {
        // Writes both units and keeps the second only where there is one, without a branch.
        uint32_t entry = plan.map.Entry(c);
        out[0] = CharMap::First(c, entry);
        out[1] = CharMap::Second(entry);
        out += CharMap::Second(entry) != 0 ? 2 : 1;
        return i;
    }
    if (Voiced == VoicedStep::Join && i < s.size() && IsSoundMark(s[i])) {
        char16_t voiced = plan.withMark[s[i] == SemiVoicedMark](c);
        if (voiced != c) {
            c = voiced;
            ++i;
        }
    }
    *out++ = plan.map(c);
    return i;
}

template <VoicedStep Voiced>
std::u16string ConvertWith(std::u16string_view s, const Plan& plan) {
    // Split can double the text, but seldom does: the output starts a little longer than the
    // input and grows when it must, so that most of it is not zero-filled for nothing.
    constexpr size_t MaxBlockOutput = Voiced == VoicedStep::Split ? 2 * BlockSize : BlockSize;
    std::u16string out(s.size() + (Voiced == VoicedStep::Split ? s.size() / 8 + MaxBlockOutput : 0),
                       u'\0');
    char16_t* o = out.data();
    const BlockStep block = plan.block;  // a local copy, which the output cannot alias
    size_t i = 0;
    while (i < s.size()) {
        if (Voiced == VoicedStep::Split &&
            static_cast<size_t>(out.data() + out.size() - o) < MaxBlockOutput) {
            size_t written = static_cast<size_t>(o - out.data());
            out.resize(out.size() + s.size() - i + MaxBlockOutput);
            o = out.data() + written;
        }
        if (s.size() - i >= BlockSize) {
            size_t done = block.Apply<Voiced>(s.data() + i, o, plan.map);
            // A mark just behind the block may join its last letter.
            if (Voiced == VoicedStep::Join && s.size() - i > BlockSize &&
                IsSoundMark(s[i + BlockSize])) {
                done = std::min(done, BlockSize - 1);
            }
            i += done;
            o += done;
            if (done == BlockSize) continue;
        }
        // The unit where the voiced step may act, or one of the last few, and then a new block
        // right behind it.
        i = ConvertOne<Voiced>(s, i, o, plan);
    }
    out.resize(static_cast<size_t>(o - out.data()));
    return out;
}

std::u16string Convert(std::u16string_view s, const Plan& plan) {
    switch (plan.voiced) {
        case VoicedStep::Join:
            return ConvertWith<VoicedStep::Join>(s, plan);
        case VoicedStep::Split:
            return ConvertWith<VoicedStep::Split>(s, plan);
        default:
            return ConvertWith<VoicedStep::None>(s, plan);
    }
}
}  // namespace

Conversion::Conversion(VoicedStep voiced, std::initializer_list<ListPair> steps)
    : plan_(std::make_unique<const Plan>(MakePlan(voiced, Compose(steps)))) {}

Conversion::~Conversion() = default;

std::u16string Conversion::operator()(std::u16string_view s) const {
    return Convert(s, *plan_);
}

std::u16string ReplaceChars(std::u16string_view s, std::u16string_view from,
                            std::u16string_view to) {
    CharMap map;
    map.PrependPasses(from, to);
    return MapUnits(s, map);
}

}  // namespace Unit_Str::CharConversion
