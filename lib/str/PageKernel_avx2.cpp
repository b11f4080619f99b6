// The page kernel on AVX2: 32 units a block, the page's table looked up by byte shuffles, and the
// units that a sound mark joins or a voiced letter splits into moved by shuffles too. Every
// function carries the target itself, so that nothing built here runs on a processor without it.

#include <immintrin.h>

#include <array>
#include <cstdint>

#include "lib/str/ConversionPlan.h"
#include "lib/str/Kernels.h"

#define MOJITALLY_AVX2 __attribute__((target("avx2,popcnt")))

namespace mojitally::Unit_Str::CharConversion {
namespace {

constexpr size_t BlockSize = 32;

// Byte shuffles that drop the 16-bit lanes set in a mask of eight and close the gaps, and how
// many lanes each keeps.
struct Compactions {
    uint8_t shuffles[256][16];
    uint8_t kept[256];
};

constexpr Compactions MakeCompactions() {
    Compactions compactions{};
    for (size_t drop = 0; drop < 256; ++drop) {
        uint8_t* shuffle = compactions.shuffles[drop];
        uint8_t at = 0;
        for (uint8_t lane = 0; lane < 8; ++lane) {
            if ((drop >> lane) & 1) continue;
            shuffle[at++] = static_cast<uint8_t>(2 * lane);
            shuffle[at++] = static_cast<uint8_t>(2 * lane + 1);
        }
        compactions.kept[drop] = at / 2;
        while (at < 16) shuffle[at++] = 0x80;
    }
    return compactions;
}

alignas(16) constexpr Compactions Compaction = MakeCompactions();

// For four units interleaved with their second units: the second units to drop, those of the
// units not set in `hasSecond`.
constexpr std::array<uint8_t, 16> AbsentSeconds = [] {
    std::array<uint8_t, 16> drops{};
    for (size_t hasSecond = 0; hasSecond < 16; ++hasSecond) {
        for (size_t unit = 0; unit < 4; ++unit) {
            if (!((hasSecond >> unit) & 1)) drops[hasSecond] |= static_cast<uint8_t>(2 << 2 * unit);
        }
    }
    return drops;
}();

MOJITALLY_AVX2 inline __m256i Every(int value) {
    return _mm256_set1_epi16(static_cast<short>(value));
}
MOJITALLY_AVX2 inline __m256i Load(const char16_t* units) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(units));
}
MOJITALLY_AVX2 inline void Store(char16_t* units, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(units), v);
}
MOJITALLY_AVX2 inline __m256i Table(const uint8_t (&table)[16]) {
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(table)));
}
// Keeps the lanes not set in `drop` (eight bits) of eight units and returns how many it kept.
MOJITALLY_AVX2 inline size_t StoreCompacted(char16_t* out, __m128i units, uint32_t drop) {
    const __m128i shuffle =
        _mm_load_si128(reinterpret_cast<const __m128i*>(Compaction.shuffles[drop]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(units, shuffle));
    return Compaction.kept[drop];
}

// A page step in registers, copied once a call: the output the kernel writes cannot alias
// these, so the compiler keeps them out of the loop.
template <size_t Rows>
struct Page {
    // The shift's ranges, each tested as one signed comparison after moving its start to -32768.
    __m256i bias[ShiftCount], limit[ShiftCount], shiftBy;
    bool hasPage;
    __m256i start, classOfLow, classOfHigh, rowOf, firstBase, secondBase, voicedMark, semiMark;
    __m256i first[Rows], join[Rows];

    MOJITALLY_AVX2 explicit Page(const PageStep& step) : hasPage(step.hasPage) {
        for (size_t k = 0; k < ShiftCount; ++k) {
            bias[k] = Every(0x8000 - step.shiftRange[k].lo);
            limit[k] = Every(step.shiftRange[k].size - 0x8000);
        }
        shiftBy = Every(step.shiftBy);
        start = Every(step.pageStart);
        classOfLow = Table(step.classOfLow);
        classOfHigh = Table(step.classOfHigh);
        rowOf = Table(step.rowOf);
        firstBase = Every(step.firstBase);
        secondBase = Every(step.secondBase);
        voicedMark = _mm256_set1_epi8(char(VoicedMark - step.pageStart));
        semiMark = _mm256_set1_epi8(char(SemiVoicedMark - step.pageStart));
        for (size_t row = 0; row < Rows; ++row) {
            first[row] = Table(step.first[row]);
            join[row] = Table(step.join[row]);
        }
    }

    MOJITALLY_AVX2 __m256i Shifted(__m256i units) const {
        __m256i holds = _mm256_cmpgt_epi16(limit[0], _mm256_add_epi16(units, bias[0]));
        for (size_t k = 1; k < ShiftCount; ++k) {
            holds = _mm256_or_si256(holds,
                                    _mm256_cmpgt_epi16(limit[k], _mm256_add_epi16(units, bias[k])));
        }
        return _mm256_add_epi16(units, _mm256_and_si256(holds, shiftBy));
    }

    // The positions of 32 units in the page as bytes, in the order of the packing: units 0-7,
    // 16-23, 8-15, 24-31. Units outside the page come out as 0 or 255, which need no table.
    MOJITALLY_AVX2 __m256i Positions(__m256i a, __m256i b) const {
        return _mm256_packus_epi16(_mm256_sub_epi16(a, start), _mm256_sub_epi16(b, start));
    }

    // The output of the table where it has an entry, else what the shifts made.
    MOJITALLY_AVX2 __m256i FromTable(__m256i offsets, __m256i shifted) const {
        const __m256i none = _mm256_cmpeq_epi16(offsets, _mm256_setzero_si256());
        return _mm256_blendv_epi8(_mm256_add_epi16(offsets, firstBase), shifted, none);
    }
};

// The nibbles of 32 units' positions.
struct Nibbles {
    __m256i low, high;

    MOJITALLY_AVX2 explicit Nibbles(__m256i positions) {
        const __m256i nibble = _mm256_set1_epi8(0x0F);
        low = _mm256_and_si256(positions, nibble);
        high = _mm256_and_si256(_mm256_srli_epi16(positions, 4), nibble);
    }
    template <size_t Rows>
    MOJITALLY_AVX2 bool AnyNeedsTable(const Page<Rows>& page) const {
        const __m256i classes = _mm256_and_si256(_mm256_shuffle_epi8(page.classOfLow, low),
                                                 _mm256_shuffle_epi8(page.classOfHigh, high));
        return !_mm256_testz_si256(classes, classes);
    }
    template <size_t Rows>
    MOJITALLY_AVX2 __m256i Index(const Page<Rows>& page) const {
        return _mm256_or_si256(_mm256_shuffle_epi8(page.rowOf, high), low);
    }
};

// The entries of a table at the positions, 0 where it has none, one row at a time; rows past the
// plan's own find nothing.
template <size_t Rows>
MOJITALLY_AVX2 inline __m256i Look(const __m256i (&table)[Rows], __m256i index) {
    const __m256i rowSize = _mm256_set1_epi8(16);
    __m256i found = _mm256_shuffle_epi8(table[0], index);
    for (size_t row = 1; row < Rows; ++row) {
        index = _mm256_sub_epi8(index, rowSize);
        found = _mm256_xor_si256(found, _mm256_shuffle_epi8(table[row], index));
    }
    return found;
}

// Bytes in the packing's order as the 16-bit lanes of the first and of the second 16 units.
struct Unpacked {
    __m256i a, b;
};
MOJITALLY_AVX2 inline Unpacked Unpack(__m256i bytes) {
    const __m256i zero = _mm256_setzero_si256();
    return {_mm256_unpacklo_epi8(bytes, zero), _mm256_unpackhi_epi8(bytes, zero)};
}
// One bit a unit, for units 0-31, from bytes in the packing's order.
MOJITALLY_AVX2 inline uint32_t UnitBits(__m256i packed) {
    return static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_permute4x64_epi64(packed, _MM_SHUFFLE(3, 1, 2, 0))));
}

// Sixteen units, each followed by its second unit where `hasSecond` has its bit.
MOJITALLY_AVX2 inline size_t StoreWithSeconds(char16_t* out, __m256i first, __m256i second,
                                              uint32_t hasSecond) {
    const __m256i low = _mm256_unpacklo_epi16(first, second);   // units 0-3, 8-11
    const __m256i high = _mm256_unpackhi_epi16(first, second);  // units 4-7, 12-15
    const __m128i quads[4] = {_mm256_castsi256_si128(low), _mm256_castsi256_si128(high),
                              _mm256_extracti128_si256(low, 1), _mm256_extracti128_si256(high, 1)};
    size_t at = 0;
    for (size_t q = 0; q < 4; ++q) {
        at += StoreCompacted(out + at, quads[q], AbsentSeconds[(hasSecond >> 4 * q) & 0xF]);
    }
    return at;
}

// Sixteen units without the lanes set in `dropped`.
MOJITALLY_AVX2 inline size_t StoreWithout(char16_t* out, __m256i units, uint32_t dropped) {
    const size_t at = StoreCompacted(out, _mm256_castsi256_si128(units), dropped & 0xFF);
    return at + StoreCompacted(out + at, _mm256_extracti128_si256(units, 1), dropped >> 8 & 0xFF);
}

template <size_t Rows>
MOJITALLY_AVX2 size_t SplitBlock(char16_t* out, __m256i sa, __m256i sb, const Nibbles& nibbles,
                                 const Page<Rows>& page) {
    const __m256i codes = Look(page.first, nibbles.Index(page));
    const Unpacked offsets = Unpack(_mm256_and_si256(codes, _mm256_set1_epi8(0x3F)));
    const __m256i firstA = page.FromTable(offsets.a, sa), firstB = page.FromTable(offsets.b, sb);
    const __m256i secondCodes =
        _mm256_and_si256(_mm256_srli_epi16(codes, 6), _mm256_set1_epi8(0x03));
    const uint32_t none = UnitBits(_mm256_cmpeq_epi8(secondCodes, _mm256_setzero_si256()));
    if (none == 0xFFFFFFFF) {
        Store(out, firstA);
        Store(out + 16, firstB);
        return BlockSize;
    }
    const Unpacked seconds = Unpack(secondCodes);
    const size_t at =
        StoreWithSeconds(out, firstA, _mm256_add_epi16(seconds.a, page.secondBase), ~none);
    return at + StoreWithSeconds(out + at, firstB, _mm256_add_epi16(seconds.b, page.secondBase),
                                 ~none >> 16);
}

// The entries of 32 letters with what the sound marks behind them add; `joins` gets the letters
// that take their mark. All in bytes, in the order of the packing.
template <size_t Rows>
MOJITALLY_AVX2 inline __m256i Joined(__m256i index, __m256i next, const Page<Rows>& page,
                                     __m256i& joins) {
    const __m256i join = Look(page.join, index);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i voiced = _mm256_and_si256(join, _mm256_set1_epi8(0x7F));
    const __m256i byVoiced =
        _mm256_and_si256(_mm256_cmpeq_epi8(next, page.voicedMark), _mm256_cmpgt_epi8(voiced, zero));
    // A letter that takes a semi-voiced mark has the top bit set, which makes it negative.
    const __m256i bySemi =
        _mm256_and_si256(_mm256_cmpeq_epi8(next, page.semiMark), _mm256_cmpgt_epi8(zero, join));
    joins = _mm256_or_si256(byVoiced, bySemi);
    const __m256i added = _mm256_add_epi8(_mm256_and_si256(joins, voiced),
                                          _mm256_and_si256(bySemi, _mm256_set1_epi8(1)));
    return _mm256_add_epi8(Look(page.first, index), added);
}

// Reads one unit past the block, which a mark there may join too; `taken` tells the next block
// that its first unit is that mark. The input moves on by a whole block whatever joins, so that
// the next block's loads need not wait for this one.
template <size_t Rows>
MOJITALLY_AVX2 size_t JoinBlock(const char16_t* in, char16_t* out, __m256i sa, __m256i sb,
                                const Nibbles& nibbles, const Page<Rows>& page, bool& taken) {
    __m256i joinBytes;
    const __m256i next = page.Positions(Load(in + 1), Load(in + 17));
    const Unpacked offsets = Unpack(Joined(nibbles.Index(page), next, page, joinBytes));
    const __m256i a = page.FromTable(offsets.a, sa), b = page.FromTable(offsets.b, sb);
    const uint32_t joins = UnitBits(joinBytes);
    // A mark that its letter took writes nothing.
    const uint32_t dropped = joins << 1 | (taken ? 1 : 0);
    taken = joins >> 31 != 0;
    if (dropped == 0) {
        Store(out, a);
        Store(out + 16, b);
        return BlockSize;
    }
    const size_t at = StoreWithout(out, a, dropped);
    return at + StoreWithout(out + at, b, dropped >> 16);
}

template <size_t Rows>
MOJITALLY_AVX2 size_t PlainBlock(char16_t* out, __m256i sa, __m256i sb, const Nibbles& nibbles,
                                 const Page<Rows>& page) {
    const Unpacked offsets = Unpack(Look(page.first, nibbles.Index(page)));
    Store(out, page.FromTable(offsets.a, sa));
    Store(out + 16, page.FromTable(offsets.b, sb));
    return BlockSize;
}

// Every block moves the input on by BlockSize; Join looks one unit past each.
template <VoicedStep Voiced, size_t Rows>
MOJITALLY_AVX2 Progress ConvertBlocks(const char16_t* in, size_t size, char16_t* out, size_t room,
                                      const Plan& plan) {
    const Page<Rows> page(plan.page);
    const size_t blockInput = BlockSize + (Voiced == VoicedStep::Join ? 1 : 0);
    if (size < blockInput || room < BlockRoom) return {0, 0};
    const size_t lastIn = size - blockInput, lastOut = room - BlockRoom;
    Progress done{0, 0};
    // The first unit of the next block is a mark taken by the one before; a mark needs the
    // table, so that block goes through JoinBlock.
    bool taken = false;
    for (; done.in <= lastIn && done.out <= lastOut; done.in += BlockSize) {
        const char16_t* from = in + done.in;
        char16_t* to = out + done.out;
        const __m256i a = Load(from), b = Load(from + 16);
        const __m256i sa = page.Shifted(a), sb = page.Shifted(b);
        const Nibbles nibbles(page.Positions(a, b));
        if (!page.hasPage || !nibbles.AnyNeedsTable(page)) {
            Store(to, sa);
            Store(to + 16, sb);
            done.out += BlockSize;
        } else if (Voiced == VoicedStep::Split) {
            done.out += SplitBlock(to, sa, sb, nibbles, page);
        } else if (Voiced == VoicedStep::Join) {
            done.out += JoinBlock(from, to, sa, sb, nibbles, page, taken);
        } else {
            done.out += PlainBlock(to, sa, sb, nibbles, page);
        }
    }
    done.in += taken ? 1 : 0;
    return done;
}

template <size_t Rows>
Kernel KernelFor(VoicedStep voiced) {
    switch (voiced) {
        case VoicedStep::Join:
            return ConvertBlocks<VoicedStep::Join, Rows>;
        case VoicedStep::Split:
            return ConvertBlocks<VoicedStep::Split, Rows>;
        default:
            return ConvertBlocks<VoicedStep::None, Rows>;
    }
}

}  // namespace

bool Avx2Runs() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
}

Kernel Avx2Kernel(const Plan& plan) {
    return plan.page.rowCount <= 4 ? KernelFor<4>(plan.voiced) : KernelFor<8>(plan.voiced);
}

}  // namespace mojitally::Unit_Str::CharConversion
