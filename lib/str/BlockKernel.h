#pragma once

// The kernel of eight units a block, on any type of lanes: most of a text is characters that a
// conversion leaves alone or moves by a fixed distance (ASCII to full width, katakana to
// hiragana), which a few shifts convert on all lanes; the other characters lie in the table
// ranges and go through the map.

#include "lib/str/ConversionPlan.h"

namespace mojitally::Unit_Str::CharConversion::Blocks {

constexpr size_t BlockSize = 8;

// A range tested on all lanes at once. Moving the range's start to -32768 turns the unsigned test
// into one signed comparison, which the vector unit has.
template <typename Lanes>
struct LaneRange {
    Lanes bias = Lanes::Every(0), limit = Lanes::Every(0x8000);

    LaneRange() = default;
    explicit LaneRange(Range range)
        : bias(Lanes::Every(static_cast<uint16_t>(0x8000 - range.lo))),
          limit(Lanes::Every(static_cast<uint16_t>(range.size - 0x8000))) {}

    Lanes Holds(Lanes units) const { return SignedLess(units + bias, limit); }
};

template <typename Lanes>
struct BlockStep {
    LaneRange<Lanes> table[TableRangeCount];
    size_t tableCount;
    LaneRange<Lanes> shiftRange[ShiftCount];
    Lanes shiftBy[ShiftCount];
    LaneRange<Lanes> soundMarks;  // for Join
    LaneRange<Lanes> touched[TableRangeCount];

    explicit BlockStep(const Plan& plan) : tableCount(plan.block.tableCount) {
        for (size_t k = 0; k < TableRangeCount; ++k) {
            table[k] = LaneRange<Lanes>(plan.block.table[k]);
            touched[k] = LaneRange<Lanes>(plan.block.touched[k]);
        }
        for (size_t k = 0; k < ShiftCount; ++k) {
            shiftRange[k] = LaneRange<Lanes>(plan.block.shiftRange[k]);
            shiftBy[k] = Lanes::Every(plan.block.shiftBy[k]);
        }
        if (plan.voiced == VoicedStep::Join) soundMarks = LaneRange<Lanes>({VoicedMark, 2});
    }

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
        Lanes out = units;
        for (size_t k = 0; k < ShiftCount; ++k) {
            out = out + (shiftRange[k].Holds(units) & shiftBy[k]);
        }
        return out;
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

// A block with lanes that the shifts do not convert, unit by unit through the map. Going through
// the map for every lane costs less than branching on the lanes that need it, which are too
// unpredictable; so does writing a unit that the next lane may write over.
inline Progress MapBlock(const char16_t* in, char16_t* out, const CharMap& map) {
    for (size_t lane = 0; lane < BlockSize; ++lane) out[lane] = map(in[lane]);
    return {BlockSize, BlockSize};
}

// Every lane through the map; a voiced letter writes a second unit.
inline Progress SplitBlock(const char16_t* in, char16_t* out, const CharMap& map) {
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
inline Progress JoinBlock(const char16_t* in, char16_t* out, const Plan& plan) {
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
template <typename Lanes, VoicedStep Voiced>
Progress ConvertBlock(const char16_t* in, char16_t* out, const BlockStep<Lanes>& block,
                      const Plan& plan) {
    const Lanes units = Lanes::Load(in);
    if (Voiced == VoicedStep::Join && block.MayJoin(units, in[BlockSize])) {
        return JoinBlock(in, out, plan);
    }
    block.Shifted(units).Store(out);
    if (!block.NeedsMap(units)) return {BlockSize, BlockSize};
    if (Voiced == VoicedStep::Split) return SplitBlock(in, out, plan.map);
    return MapBlock(in, out, plan.map);
}

template <typename Lanes, VoicedStep Voiced>
Progress ConvertBlocks(const char16_t* in, size_t size, char16_t* out, size_t room,
                       const Plan& plan) {
    const BlockStep<Lanes> block(plan);
    // Join looks one unit past each block.
    const size_t blockInput = BlockSize + (Voiced == VoicedStep::Join ? 1 : 0);
    Progress done{0, 0};
    while (size - done.in >= blockInput && room - done.out >= BlockRoom) {
        const char16_t* from = in + done.in;
        char16_t* to = out + done.out;
        if (block.tableCount != 0 && size - done.in >= BlockSize + blockInput) {
            const Lanes a = Lanes::Load(from), b = Lanes::Load(from + BlockSize);
            if (!block.Touches(a, b)) {
                a.Store(to);
                b.Store(to + BlockSize);
                done.in += 2 * BlockSize;
                done.out += 2 * BlockSize;
                continue;
            }
        }
        Progress step = ConvertBlock<Lanes, Voiced>(from, to, block, plan);
        done.in += step.in;
        done.out += step.out;
    }
    return done;
}

template <typename Lanes>
Kernel KernelFor(VoicedStep voiced) {
    switch (voiced) {
        case VoicedStep::Join:
            return ConvertBlocks<Lanes, VoicedStep::Join>;
        case VoicedStep::Split:
            return ConvertBlocks<Lanes, VoicedStep::Split>;
        default:
            return ConvertBlocks<Lanes, VoicedStep::None>;
    }
}

}  // namespace mojitally::Unit_Str::CharConversion::Blocks
