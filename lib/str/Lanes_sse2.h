#pragma once

// Eight UTF-16 code units in one SSE2 register, which every x86-64 processor has.

#include <emmintrin.h>

#include <cstdint>

namespace mojitally::Unit_Str::CharConversion {

struct Sse2Lanes {
    __m128i v;

    static Sse2Lanes Load(const char16_t* units) {
        return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(units))};
    }
    static Sse2Lanes Every(uint16_t value) { return {_mm_set1_epi16(static_cast<short>(value))}; }
    void Store(char16_t* units) const { _mm_storeu_si128(reinterpret_cast<__m128i*>(units), v); }
};

inline Sse2Lanes operator+(Sse2Lanes a, Sse2Lanes b) {
    return {_mm_add_epi16(a.v, b.v)};
}
inline Sse2Lanes operator&(Sse2Lanes a, Sse2Lanes b) {
    return {_mm_and_si128(a.v, b.v)};
}
inline Sse2Lanes operator|(Sse2Lanes a, Sse2Lanes b) {
    return {_mm_or_si128(a.v, b.v)};
}
// All ones in the lanes where `a` is below `b`, both taken as signed.
inline Sse2Lanes SignedLess(Sse2Lanes a, Sse2Lanes b) {
    return {_mm_cmplt_epi16(a.v, b.v)};
}
// Whether any lane of a mask is set.
inline bool AnyLane(Sse2Lanes mask) {
    return _mm_movemask_epi8(mask.v) != 0;
}

}  // namespace mojitally::Unit_Str::CharConversion
