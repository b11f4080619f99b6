#include "platform/text/CaseFolding.h"

#include <algorithm>
#include <cstdint>

#include "platform/text/Utf.h"

namespace Platform {
namespace {

// Code points first..last fold by adding `distance`, each one or every second one (`step`).
struct FoldRange {
    char32_t first;
    char32_t last;
    int32_t distance;
    char32_t step;
};

constexpr FoldRange FoldRanges[] = {
#include "platform/text/CaseFoldingTable.inc"
};

static_assert(std::ranges::is_sorted(FoldRanges, {}, &FoldRange::first));

}  // namespace

char32_t SimpleCaseFold(char32_t c) {
    if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + 32 : c;
    auto after = std::ranges::upper_bound(FoldRanges, c, {}, &FoldRange::first);
    if (after == std::begin(FoldRanges)) return c;
    const FoldRange& range = *(after - 1);
    if (c > range.last || (c - range.first) % range.step != 0) return c;
    return static_cast<char32_t>(static_cast<int32_t>(c) + range.distance);
}

// Simple folding keeps every code point within its plane, so a text keeps its length and two
// texts can only match where their code points take the same units.
std::u16string FoldCase(std::u16string_view text) {
    std::u16string folded(text);
    for (size_t i = 0; i < folded.size();) {
        const size_t length = CodePointLengthAt(folded, i);
        const char32_t c = SimpleCaseFold(length == 1 ? folded[i] : CodePointAt(folded, i));
        if (length == 1) {
            folded[i] = static_cast<char16_t>(c);
        } else {
            folded[i] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            folded[i + 1] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
        i += length;
    }
    return folded;
}

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size();) {
        const size_t length = CodePointLengthAt(a, i);
        if (CodePointLengthAt(b, i) != length) return false;
        if (length == 1 ? SimpleCaseFold(a[i]) != SimpleCaseFold(b[i])
                        : SimpleCaseFold(CodePointAt(a, i)) != SimpleCaseFold(CodePointAt(b, i))) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace Platform
