#pragma once

// Eight UTF-16 code units in one SSE2 register, which every x86-64 processor has.

#include <emmintrin.h>

#include <cstdint>

namespace Unit_Str::CharConversion {

struct Lanes {
    __m128i v;
};

inline Lanes LoadLanes(const char16_t* units) {
    return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(units))};
}
inline void StoreLanes(char16_t* units, Lanes lanes) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(units), lanes.v);
}
inline Lanes EveryLane(uint16_t value) {
    return {_mm_set1_epi16(static_cast<short>(value))};
}
inline Lanes operator+(Lanes a, Lanes b) {
    return {_mm_add_epi16(a.v, b.v)};
}
inline Lanes operator&(Lanes a, Lanes b) {
    return {_mm_and_si128(a.v, b.v)};
}
inline Lanes operator|(Lanes a, Lanes b) {
    return {_mm_or_si128(a.v, b.v)};
}
// All ones in the lanes where `a` is below `b`, both taken as signed.
inline Lanes SignedLess(Lanes a, Lanes b) {
    return {_mm_cmplt_epi16(a.v, b.v)};
}
// Whether any lane of a mask is set.
inline bool AnyLane(Lanes mask) {
    return _mm_movemask_epi8(mask.v) != 0;
}

}  // namespace Unit_Str::CharConversion
