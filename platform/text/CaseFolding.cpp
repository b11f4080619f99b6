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

// Reads the code points of a text one by one; a lone surrogate counts as one.
class CodePoints {
  public:
    explicit CodePoints(std::u16string_view text) : text_(text) {}

    bool Done() const { return text_.empty(); }

    char32_t Next() {
        const char32_t c = CodePointAt(text_, 0);
        text_.remove_prefix(CodePointLengthAt(text_, 0));
        return c;
    }

  private:
    std::u16string_view text_;
};

}  // namespace

char32_t SimpleCaseFold(char32_t c) {
    if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + 32 : c;
    auto after = std::ranges::upper_bound(FoldRanges, c, {}, &FoldRange::first);
    if (after == std::begin(FoldRanges)) return c;
    const FoldRange& range = *(after - 1);
    if (c > range.last || (c - range.first) % range.step != 0) return c;
    return static_cast<char32_t>(static_cast<int32_t>(c) + range.distance);
}

std::u16string FoldCase(std::u16string_view text) {
    std::u16string folded;
    folded.reserve(text.size());
    for (CodePoints points(text); !points.Done();) {
        AppendUtf16(folded, SimpleCaseFold(points.Next()));
    }
    return folded;
}

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    // Simple folding keeps every code point within its plane, so only equal lengths can match.
    if (a.size() != b.size()) return false;
    CodePoints left(a), right(b);
    while (!left.Done()) {
        if (SimpleCaseFold(left.Next()) != SimpleCaseFold(right.Next())) return false;
    }
    return true;
}

}  // namespace Platform
