#pragma once

// What every UTF-16 code unit becomes under a conversion's single-character steps.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mojitally::Unit_Str::CharConversion {

// One unit, stored as the difference to add, and possibly a second unit (0 for none) in the upper
// half of the same entry. Pages of 256 units that nothing changes share one page of zeros, so a
// lookup is two loads and no branch.
class CharMap {
  public:
    CharMap() : entries_(256, 0) { pageBase_.fill(0); }

    char16_t operator()(char16_t c) const { return First(c, Entry(c)); }

    uint32_t Entry(char16_t c) const { return entries_[pageBase_[c >> 8] + (c & 0xFF)]; }
    static char16_t First(char16_t c, uint32_t entry) { return static_cast<char16_t>(c + entry); }
    static char16_t Second(uint32_t entry) { return static_cast<char16_t>(entry >> 16); }
    bool Changes(char16_t c) const { return Entry(c) != 0; }

    void Set(char16_t from, char16_t to, char16_t second = 0) {
        uint32_t& base = pageBase_[from >> 8];
        if (base == 0) {
            base = static_cast<uint32_t>(entries_.size());
            entries_.resize(entries_.size() + 256, 0);
        }
        entries_[base + (from & 0xFF)] = static_cast<char16_t>(to - from) | uint32_t{second} << 16;
    }

    // Puts the passes of `FromChars` to `ToChars` in front of what the map does already. Taken
    // from the last pass to the first, each pass only decides what its own character becomes:
    // whatever the map (the later passes) makes of the character it is replaced by.
    void PrependPasses(std::u16string_view FromChars, std::u16string_view ToChars) {
        for (size_t i = std::min(FromChars.size(), ToChars.size()); i-- > 0;) {
            Set(FromChars[i], (*this)(ToChars[i]));
        }
    }

  private:
    std::array<uint32_t, 256> pageBase_;
    std::vector<uint32_t> entries_;
};

}  // namespace mojitally::Unit_Str::CharConversion
