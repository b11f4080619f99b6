#include "platform/text/CaseFolding.h"

#include <algorithm>
#include <cstdint>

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

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Reads the code points of a text one by one; a lone surrogate counts as one.
class CodePoints {
  public:
    explicit CodePoints(std::u16string_view text) : text_(text) {}

    bool Done() const { return text_.empty(); }

    char32_t Next() {
        char32_t c = text_.front();
        if (IsHighSurrogate(text_[0]) && text_.size() > 1 && IsLowSurrogate(text_[1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text_[1] - 0xDC00);
            text_.remove_prefix(1);
        }
        text_.remove_prefix(1);
        return c;
    }

  private:
    std::u16string_view text_;
};

void Append(std::u16string& text, char32_t c) {
    if (c < 0x10000) {
        text.push_back(static_cast<char16_t>(c));
        return;
    }
    c -= 0x10000;
    text.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    text.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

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
    for (CodePoints points(text); !points.Done();) Append(folded, SimpleCaseFold(points.Next()));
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
