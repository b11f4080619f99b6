#include "lib/str/CharConversion.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "lib/str/Unit_Str.h"

#ifdef MOJITALLY_PORTABLE_LANES
#include "lib/str/Lanes_portable.h"
#else
#include "lib/str/Lanes_sse2.h"
#endif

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

constexpr size_t BlockSize = 8;
constexpr size_t ShiftCount = 2;
constexpr size_t TableRangeCount = 3;

// A range tested on all lanes at once. Moving the range's start to -32768 turns the unsigned test
// into one signed comparison, which the vector unit has.
struct LaneRange {
    Lanes bias = EveryLane(0), limit = EveryLane(0x8000);

    LaneRange() = default;
    explicit LaneRange(Range range)
        : bias(EveryLane(static_cast<uint16_t>(0x8000 - range.lo))),
          limit(EveryLane(static_cast<uint16_t>(range.size - 0x8000))) {}

    Lanes Holds(Lanes units) const { return SignedLess(units + bias, limit); }
};

// What a conversion asks of a block of units at once. Most of a text is characters that a
// conversion leaves alone or moves by a fixed distance (ASCII to full width, katakana to
// hiragana), which a few shifts convert on all lanes; the other characters lie in the table
// ranges and go through the map.
struct BlockStep {
    LaneRange table[TableRangeCount];
    size_t tableCount = 0;
    LaneRange shiftRange[ShiftCount];
    Lanes shiftBy[ShiftCount] = {EveryLane(0), EveryLane(0)};
    LaneRange soundMarks;  // for Join
    // Every unit that the conversion changes or where its voiced step may act.
    LaneRange touched[TableRangeCount];

    // Whether two blocks hold nothing to change, which is most of most texts. Conversions without a
    // table range convert a block in less time than it takes to ask.
    bool Touches(Lanes a, Lanes b) const {
        Lanes any = touched[0].Holds(a) | touched[0].Holds(b);
        for (size_t k = 1; k < TableRangeCount; ++k) {
            any = any | touched[k].Holds(a) | touched[k].Holds(b);
        }
        return AnyLane(any);
    }

    Lanes Shifted(Lanes units) const {
        for (size_t k = 0; k < ShiftCount; ++k) {
            units = units + (shiftRange[k].Holds(units) & shiftBy[k]);
        }
        return units;
    }

    bool NeedsMap(Lanes units) const {
        if (tableCount == 0) return false;
        Lanes needsMap = table[0].Holds(units);
        for (size_t k = 1; k < tableCount; ++k) needsMap = needsMap | table[k].Holds(units);
        return AnyLane(needsMap);
    }

    // Whether a sound mark in the block or just behind it may join a letter of the block.
    bool MayJoin(Lanes units, char16_t behind) const {
        return AnyLane(soundMarks.Holds(units)) || IsSoundMark(behind);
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

// A conversion prepared for speed: the map of every unit, what the voiced step needs, and what the
// block step tests. With the voiced step Split, the map gives voiced letters a second unit.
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
            plan.block.shiftBy[i] = EveryLane(runs[i].shift);
            continue;
        }
        for (char16_t k = 0; k < runs[i].range.size; ++k) {
            tableUnits.push_back(static_cast<char16_t>(runs[i].range.lo + k));
        }
    }
    for (Range range : Cover(std::move(tableUnits))) {
        if (range.size != 0) plan.block.table[plan.block.tableCount++] = LaneRange(range);
    }
    std::vector<char16_t> touched;
    for (uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
        char16_t c = static_cast<char16_t>(unit);
        uint32_t entry = plan.map.Entry(c);
        if (CharMap::First(c, entry) != c || CharMap::Second(entry) != 0) touched.push_back(c);
    }
    if (voiced == VoicedStep::Join) touched.insert(touched.end(), {VoicedMark, SemiVoicedMark});
    std::array<Range, TableRangeCount> touchedRanges = Cover(std::move(touched));
    for (size_t k = 0; k < TableRangeCount; ++k) {
        plan.block.touched[k] = LaneRange(touchedRanges[k]);
    }
    return plan;
}

// How far a step went in the input and in the output.
struct Step {
    size_t in, out;
};

// A block with lanes that the shifts do not convert, unit by unit through the map. Going through
// the map for every lane costs less than branching on the lanes that need it, which are too
// unpredictable; so does writing a unit that the next lane may write over.
Step MapBlock(const char16_t* in, char16_t* out, const CharMap& map) {
    for (size_t lane = 0; lane < BlockSize; ++lane) out[lane] = map(in[lane]);
    return {BlockSize, BlockSize};
}

// Every lane through the map; a voiced letter writes a second unit.
Step SplitBlock(const char16_t* in, char16_t* out, const CharMap& map) {
    uint32_t seconds = 0;
    for (size_t lane = 0; lane < BlockSize; ++lane) {
        uint32_t entry = map.Entry(in[lane]);
        out[lane] = CharMap::First(in[lane], entry);
        seconds |= entry;
    }
    if (CharMap::Second(seconds) == 0) return {BlockSize, BlockSize};
    char16_t* o = out;
    for (size_t lane = 0; lane < BlockSize; ++lane) {
        uint32_t entry = map.Entry(in[lane]);
        *o++ = CharMap::First(in[lane], entry);
        if (CharMap::Second(entry) != 0) *o++ = CharMap::Second(entry);
    }
    return {BlockSize, static_cast<size_t>(o - out)};
}

// A letter joins the sound mark behind it where the pair has a full-width voiced letter; the mark
// it took writes nothing. Reads one unit past the block, which a mark there may join too.
Step JoinBlock(const char16_t* in, char16_t* out, const Plan& plan) {
    char16_t* o = out;
    bool taken = false;  // the unit is the mark that the one before it took
    for (size_t lane = 0; lane < BlockSize; ++lane) {
        char16_t c = in[lane], next = in[lane + 1];
        char16_t voiced = plan.withMark[next == SemiVoicedMark](c);
        bool joins = IsSoundMark(next) && voiced != c;
        *o = plan.map(joins ? voiced : c);
        o += taken ? 0 : 1;
        taken = joins;
    }
    return {BlockSize + (taken ? 1 : 0), static_cast<size_t>(o - out)};
}

// Converts the block at `in`, which for Join has one more unit behind it.
template <VoicedStep Voiced>
Step ConvertBlock(const char16_t* in, char16_t* out, const BlockStep& block, const Plan& plan) {
    const Lanes units = LoadLanes(in);
    if (Voiced == VoicedStep::Join && block.MayJoin(units, in[BlockSize])) {
        return JoinBlock(in, out, plan);
    }
    StoreLanes(out, block.Shifted(units));
    if (!block.NeedsMap(units)) return {BlockSize, BlockSize};
    if (Voiced == VoicedStep::Split) return SplitBlock(in, out, plan.map);
    return MapBlock(in, out, plan.map);
}

// Converts the unit at `i`, with the voiced step, and returns where the next one starts.
template <VoicedStep Voiced>
size_t ConvertOne(std::u16string_view s, size_t i, char16_t*& out, const Plan& plan) {
    char16_t c = s[i++];
    if constexpr (Voiced == VoicedStep::Split) {
        uint32_t entry = plan.map.Entry(c);
        *out++ = CharMap::First(c, entry);
        if (CharMap::Second(entry) != 0) *out++ = CharMap::Second(entry);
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

// Collects the output in a buffer that stays in the first-level cache and appends it to the text
// a chunk at a time: a text made at its full length at once would be zero-filled for nothing.
template <size_t MaxStepOutput>
class ChunkedOutput {
  public:
    explicit ChunkedOutput(size_t expectedSize) { text_.reserve(expectedSize); }

    // Where the next step writes; room for MaxStepOutput units.
    char16_t* At() {
        if (at_ > units_ + ChunkSize) Flush();
        return at_;
    }
    void Advance(size_t count) { at_ += count; }
    void MovedTo(char16_t* at) { at_ = at; }

    std::u16string Text() && {
        Flush();
        return std::move(text_);
    }

  private:
    static constexpr size_t ChunkSize = 1024;

    void Flush() {
        text_.append(units_, at_);
        at_ = units_;
    }

    std::u16string text_;
    char16_t units_[ChunkSize + MaxStepOutput];
    char16_t* at_ = units_;
};

template <VoicedStep Voiced>
std::u16string ConvertWith(std::u16string_view s, const Plan& plan) {
    ChunkedOutput<2 * BlockSize> out(s.size());
    const BlockStep block = plan.block;  // a local copy, which the output cannot alias
    // Join looks one unit past each block.
    const size_t lookAhead = Voiced == VoicedStep::Join ? 1 : 0;
    size_t i = 0;
    while (s.size() - i >= BlockSize + lookAhead) {
        char16_t* o = out.At();
        if (block.tableCount != 0 && s.size() - i >= 2 * BlockSize + lookAhead) {
            const Lanes a = LoadLanes(s.data() + i), b = LoadLanes(s.data() + i + BlockSize);
            if (!block.Touches(a, b)) {
                StoreLanes(o, a);
                StoreLanes(o + BlockSize, b);
                i += 2 * BlockSize;
                out.Advance(2 * BlockSize);
                continue;
            }
        }
        Step step = ConvertBlock<Voiced>(s.data() + i, o, block, plan);
        i += step.in;
        out.Advance(step.out);
    }
    while (i < s.size()) {
        char16_t* o = out.At();
        i = ConvertOne<Voiced>(s, i, o, plan);
        out.MovedTo(o);
    }
    return std::move(out).Text();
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
