#pragma once

// Eight UTF-16 code units as plain integers, for processors without the x86 vector path; the
// compiler vectorises the loops where it can.

#include <array>
#include <cstdint>
#include <cstring>

namespace mojitally::Unit_Str::CharConversion {

struct PortableLanes {
    std::array<uint16_t, 8> v;

    static PortableLanes Load(const char16_t* units) {
        PortableLanes lanes;
        std::memcpy(lanes.v.data(), units, sizeof lanes.v);
        return lanes;
    }
    static PortableLanes Every(uint16_t value) {
        PortableLanes lanes;
        lanes.v.fill(value);
        return lanes;
    }
    void Store(char16_t* units) const { std::memcpy(units, v.data(), sizeof v); }

    template <typename Operation>
    static PortableLanes Each(PortableLanes a, PortableLanes b, Operation operation) {
        PortableLanes out;
        for (size_t i = 0; i < out.v.size(); ++i) {
            out.v[i] = static_cast<uint16_t>(operation(a.v[i], b.v[i]));
        }
        return out;
    }
};

inline PortableLanes operator+(PortableLanes a, PortableLanes b) {
    return PortableLanes::Each(a, b, [](uint16_t x, uint16_t y) { return x + y; });
}
inline PortableLanes operator&(PortableLanes a, PortableLanes b) {
    return PortableLanes::Each(a, b, [](uint16_t x, uint16_t y) { return x & y; });
}
inline PortableLanes operator|(PortableLanes a, PortableLanes b) {
    return PortableLanes::Each(a, b, [](uint16_t x, uint16_t y) { return x | y; });
}
// All ones in the lanes where `a` is below `b`, both taken as signed.
inline PortableLanes SignedLess(PortableLanes a, PortableLanes b) {
    return PortableLanes::Each(a, b, [](uint16_t x, uint16_t y) {
        return static_cast<int16_t>(x) < static_cast<int16_t>(y) ? 0xFFFF : 0;
    });
}
// Whether any lane of a mask is set.
inline bool AnyLane(PortableLanes mask) {
    uint16_t any = 0;
    for (uint16_t lane : mask.v) any |= lane;
    return any != 0;
}

}  // namespace mojitally::Unit_Str::CharConversion
