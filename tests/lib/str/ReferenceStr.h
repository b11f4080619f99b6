#pragma once

// Plain, slow versions of the conversions, one replacement pass per list character, written to
// be obviously right rather than fast. The tests compare the library against them.

#include <string>
#include <string_view>
#include <utility>

#include <mojitally/Unit_Str.h>

namespace mojitally::Reference {

inline std::u16string ReplaceAllStr(std::u16string_view S, std::u16string_view OldText,
                                    std::u16string_view NewText) {
    if (OldText.empty()) return std::u16string(S);
    std::u16string out;
    size_t i = 0;
    while (i < S.size()) {
        if (S.substr(i, OldText.size()) == OldText) {
            out += NewText;
            i += OldText.size();
        } else {
            out += S[i++];
        }
    }
    return out;
}

// One pass of ReplaceAllStr over `S` itself. Most passes find nothing to replace; skipping them
// without a copy keeps the fuzz target fast.
inline void ReplaceAllIn(std::u16string& S, std::u16string_view OldText,
                         std::u16string_view NewText) {
    if (S.find(OldText) != S.npos) S = ReplaceAllStr(S, OldText, NewText);
}

// Positions of FromChars without a partner in ToChars are skipped.
inline std::u16string ReplaceChars(std::u16string_view S, std::u16string_view FromChars,
                                   std::u16string_view ToChars) {
    std::u16string out(S);
    for (size_t i = 0; i < FromChars.size() && i < ToChars.size(); ++i) {
        ReplaceAllIn(out, FromChars.substr(i, 1), ToChars.substr(i, 1));
    }
    return out;
}

inline std::u16string HankakuKanaToZenkaku(std::u16string_view S) {
    std::u16string out(S);
    for (size_t i = 0; i < Unit_Str::ZenkakuVoicedKana.size(); ++i) {
        ReplaceAllIn(out, Unit_Str::HankakuVoicedKana.substr(2 * i, 2),
                     Unit_Str::ZenkakuVoicedKana.substr(i, 1));
    }
    return ReplaceChars(out, Unit_Str::HankakuKana, Unit_Str::ZenkakuKana);
}

inline std::u16string ZenkakuKanaToHankaku(std::u16string_view S) {
    std::u16string out(S);
    for (size_t i = 0; i < Unit_Str::ZenkakuVoicedKana.size(); ++i) {
        ReplaceAllIn(out, Unit_Str::ZenkakuVoicedKana.substr(i, 1),
                     Unit_Str::HankakuVoicedKana.substr(2 * i, 2));
    }
    return ReplaceChars(out, Unit_Str::ZenkakuKana, Unit_Str::HankakuKana);
}

// The lists that modes 0 and 1 carry between the widths, one pass each, half-width first.
inline std::u16string ReplaceWidthLists(std::u16string t, bool toZenkaku) {
    using namespace mojitally::Unit_Str;
    const std::pair<std::u16string_view, std::u16string_view> lists[] = {
        {HankakuDigits, ZenkakuDigits},
        {HankakuSymbols, ZenkakuSymbols},
        {HankakuUpper, ZenkakuUpper},
        {HankakuLower, ZenkakuLower},
    };
    for (const auto& [hankaku, zenkaku] : lists) {
        t = toZenkaku ? ReplaceChars(t, hankaku, zenkaku) : ReplaceChars(t, zenkaku, hankaku);
    }
    return t;
}

inline std::u16string ConvertCharWidth(std::u16string_view S, uint8_t Mode) {
    using namespace mojitally::Unit_Str;
    std::u16string t(S);
    switch (Mode) {
        case 0:
            return ReplaceWidthLists(HankakuKanaToZenkaku(t), true);
        case 1:
            return ReplaceWidthLists(ZenkakuKanaToHankaku(t), false);
        case 2:
            return ReplaceChars(t, KatakanaLetters, HiraganaLetters);
        case 3:
            return ReplaceChars(t, HiraganaLetters, KatakanaLetters);
        case 4:
            return ReplaceChars(ReplaceChars(t, HankakuLower, HankakuUpper), ZenkakuLower,
                                ZenkakuUpper);
        case 5:
            return ReplaceChars(ReplaceChars(t, HankakuUpper, HankakuLower), ZenkakuUpper,
                                ZenkakuLower);
        default:
            return t;
    }
}

// Builds the numerals from the right, one piece per digit, as the rules are stated.
inline std::u16string IntToKanjiNumStr(uint32_t magnitude) {
    using namespace mojitally::Unit_Str;
    std::u16string t;
    for (uint32_t m = magnitude; m != 0; m /= 10) t.insert(t.begin(), char16_t(u'0' + m % 10));
    std::u16string out;
    for (size_t k = 0; k < t.size(); ++k) {
        char16_t c = t[t.size() - 1 - k];
        int d = c - u'0';
        size_t p = k % 4, g = k / 4;
        std::u16string piece;
        if (d == 0 && p == 0) {
            std::u16string_view group = std::u16string_view(t).substr(0, t.size() - k);
            group = group.substr(group.size() > 4 ? group.size() - 4 : 0);
            if (group.find_first_not_of(u'0') != group.npos) piece = KanjiGroupUnits[g];
        } else if (d == 1) {
            piece = p == 0 ? u"一" + std::u16string(KanjiGroupUnits[g]) : KanjiPlaceUnits[p];
        } else if (d >= 2) {
            piece = std::u16string(KanjiNumDigits[d]) +
                    std::u16string(p == 0 ? KanjiGroupUnits[g] : KanjiPlaceUnits[p]);
        }
        out = piece + out;
    }
    return out;
}

}  // namespace mojitally::Reference
