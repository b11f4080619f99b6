#include "platform/text/CaseFolding.h"

#include <algorithm>
#include <cstdint>

#include "platform/text/Utf.h"

namespace mojitally::Platform {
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

namespace {

// Most names are ASCII, folded here without a call.
char32_t Fold(char16_t unit) {
    if (unit < 0x80) return unit >= u'A' && unit <= u'Z' ? char32_t{unit} + 32 : unit;
    return SimpleCaseFold(unit);
}

}  // namespace

// FNV-1a over the folded code points, without a folded copy of the text.
size_t HashIgnoringCase(std::u16string_view text) {
    uint64_t hash = 0xCBF29CE484222325;
    for (size_t i = 0; i < text.size();) {
        const size_t length = CodePointLengthAt(text, i);
        const char32_t c = length == 1 ? Fold(text[i]) : SimpleCaseFold(CodePointAt(text, i));
        hash = (hash ^ c) * 0x100000001B3;
        i += length;
    }
    return static_cast<size_t>(hash);
}

// Simple folding keeps every code point within its plane, so two texts can only match where
// their code points take the same units.
bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size();) {
        const size_t length = CodePointLengthAt(a, i);
        if (CodePointLengthAt(b, i) != length) return false;
        if (length == 1 ? Fold(a[i]) != Fold(b[i])
                        : SimpleCaseFold(CodePointAt(a, i)) != SimpleCaseFold(CodePointAt(b, i))) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace mojitally::Platform
