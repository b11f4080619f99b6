#pragma once

// Eight UTF-16 code units as plain integers, for processors without the x86 vector path; the
// compiler vectorises the loops where it can.

#include <array>
#include <cstdint>
#include <cstring>

namespace Unit_Str::CharConversion {

struct Lanes {
    std::array<uint16_t, 8> v;
};

inline Lanes LoadLanes(const char16_t* units) {
    Lanes lanes;
    std::memcpy(lanes.v.data(), units, sizeof lanes.v);
    return lanes;
}
inline void StoreLanes(char16_t* units, Lanes lanes) {
    std::memcpy(units, lanes.v.data(), sizeof lanes.v);
}
inline Lanes EveryLane(uint16_t value) {
    Lanes lanes;
    lanes.v.fill(value);
    return lanes;
}
template <typename Operation>
Lanes EachLane(Lanes a, Lanes b, Operation operation) {
    Lanes out;
    for (size_t i = 0; i < out.v.size(); ++i) {
        out.v[i] = static_cast<uint16_t>(operation(a.v[i], b.v[i]));
    }
    return out;
}
inline Lanes operator+(Lanes a, Lanes b) {
    return EachLane(a, b, [](uint16_t x, uint16_t y) { return x + y; });
}
inline Lanes operator&(Lanes a, Lanes b) {
    return EachLane(a, b, [](uint16_t x, uint16_t y) { return x & y; });
}
inline Lanes operator|(Lanes a, Lanes b) {
    return EachLane(a, b, [](uint16_t x, uint16_t y) { return x | y; });
}
// All ones in the lanes where `a` is below `b`, both taken as signed.
inline Lanes SignedLess(Lanes a, Lanes b) {
    return EachLane(a, b, [](uint16_t x, uint16_t y) {
        return static_cast<int16_t>(x) < static_cast<int16_t>(y) ? 0xFFFF : 0;
    });
}
// Whether any lane of a mask is set.
inline bool AnyLane(Lanes mask) {
    uint16_t any = 0;
    for (uint16_t lane : mask.v) any |= lane;
    return any != 0;
}

}  // namespace Unit_Str::CharConversion
