#include "lib/str/Unit_Str.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/IntParse.h"

namespace Unit_Str {
namespace {

std::u16string DigitsOf(uint32_t magnitude) {
    char16_t buffer[10];
    char16_t* end = buffer + 10;
    char16_t* p = end;
    do {
        *--p = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    return std::u16string(p, end);
}

uint32_t MagnitudeOf(int32_t value) {
    return value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
}

// Puts a separator in front of every full group of three counted from the right, keeping at least
// one character on the left of each. Where only space padding stands on the left of a separator,
// the separator is a space too, so a comma never dangles in front of blank padding.
std::u16string Group(const std::u16string& text, char16_t separator) {
    std::u16string out;
    out.reserve(text.size() + text.size() / 3);
    bool onlySpacesSoFar = true;
    for (size_t i = 0; i < text.size(); ++i) {
        size_t remaining = text.size() - i;
        if (i > 0 && remaining % 3 == 0) out.push_back(onlySpacesSoFar ? u' ' : separator);
        onlySpacesSoFar = onlySpacesSoFar && text[i] == u' ';
        out.push_back(text[i]);
    }
    return out;
}

// The digits of a magnitude, padded and grouped; `Width` counts the digits and pad characters.
std::u16string FormatMagnitude(uint32_t magnitude, int32_t Width, bool Grouping, bool ZeroPad) {
    std::u16string text = DigitsOf(magnitude);
    if (Width > 0 && text.size() < static_cast<size_t>(Width)) {
        text.insert(0, static_cast<size_t>(Width) - text.size(), ZeroPad ? u'0' : u' ');
    }
    if (!Grouping || text.size() < 4) return text;
    return Group(text, magnitude >= 1000 ? u',' : u' ');
}

// A replacement for every UTF-16 code unit, stored as the difference to add. Pages of 256 units
// that nothing changes share one page of zeros, so a lookup is two loads and no branch.
class CharMap {
  public:
    CharMap() : deltas_(256, 0) { pageBase_.fill(0); }

    char16_t operator()(char16_t c) const {
        return static_cast<char16_t>(c + deltas_[pageBase_[c >> 8] + (c & 0xFF)]);
    }

    void Set(char16_t from, char16_t to) {
        uint32_t& base = pageBase_[from >> 8];
        if (base == 0) {
            base = static_cast<uint32_t>(deltas_.size());
            deltas_.resize(deltas_.size() + 256, 0);
        }
        deltas_[base + (from & 0xFF)] = static_cast<char16_t>(to - from);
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
    std::vector<char16_t> deltas_;
};

constexpr char16_t FullWidthMinus = u'\uFF0D';
constexpr char16_t VoicedMark = u'\uFF9E';
constexpr char16_t SemiVoicedMark = u'\uFF9F';

// The voiced pairs as maps from the bare half-width letter, one map per sound mark; merging all
// 26 passes into one scan is sound because no pair can overlap another (a mark never starts one)
// and a replacement never brings two characters of a pair together.
struct VoicedPairs {
    CharMap withMark[2];  // half-width letter -> full-width voiced letter
    CharMap toLetter;     // full-width voiced letter -> half-width letter
    CharMap toMark;       // full-width voiced letter -> half-width mark
};

const VoicedPairs& Pairs() {
    static const VoicedPairs pairs = [] {
        VoicedPairs p;
        for (size_t i = 0; i < ZenkakuVoicedKana.size(); ++i) {
            char16_t letter = HankakuVoicedKana[2 * i], mark = HankakuVoicedKana[2 * i + 1];
            p.withMark[mark == SemiVoicedMark].Set(letter, ZenkakuVoicedKana[i]);
            p.toLetter.Set(ZenkakuVoicedKana[i], letter);
            p.toMark.Set(ZenkakuVoicedKana[i], mark);
        }
        return p;
    }();
    return pairs;
}

bool IsSoundMark(char16_t c) {
    return c == VoicedMark || c == SemiVoicedMark;
}

// The voiced-pair step followed by `then`, in one pass.
std::u16string JoinVoicedPairs(std::u16string_view s, const CharMap& then) {
    const VoicedPairs& pairs = Pairs();
    std::u16string out(s.size(), u'\0');
    char16_t* o = out.data();
    for (size_t i = 0; i < s.size(); ++i) {
        char16_t c = s[i];
        if (i + 1 < s.size() && IsSoundMark(s[i + 1])) {
            char16_t voiced = pairs.withMark[s[i + 1] == SemiVoicedMark](c);
            if (voiced != c) {
                c = voiced;
                ++i;
            }
        }
        *o++ = then(c);
    }
    out.resize(static_cast<size_t>(o - out.data()));
    return out;
}

// The voiced-letter step followed by `then`, in one pass.
std::u16string SplitVoicedLetters(std::u16string_view s, const CharMap& then) {
    const VoicedPairs& pairs = Pairs();
    std::u16string out(2 * s.size(), u'\0');
    char16_t* o = out.data();
    for (char16_t c : s) {
        char16_t letter = pairs.toLetter(c);
        if (letter != c) {
            *o++ = then(letter);
            c = pairs.toMark(c);
        }
        *o++ = then(c);
    }
    out.resize(static_cast<size_t>(o - out.data()));
    return out;
}

std::u16string MapUnits(std::u16string_view s, const CharMap& map) {
    std::u16string out(s.size(), u'\0');
    for (size_t i = 0; i < s.size(); ++i) out[i] = map(s[i]);
    return out;
}

struct ListPair {
    std::u16string_view from, to;
};

// The single-character steps of one mode, in the order they run.
CharMap Compose(std::initializer_list<ListPair> steps) {
    CharMap map;
    for (auto step = std::rbegin(steps); step != std::rend(steps); ++step) {
        map.PrependPasses(step->from, step->to);
    }
    return map;
}

constexpr size_t ModeCount = 6;

const std::array<CharMap, ModeCount>& ModeMaps() {
    static const std::array<CharMap, ModeCount> maps = {
        Compose({{HankakuKana, ZenkakuKana},
                 {HankakuDigits, ZenkakuDigits},
                 {HankakuSymbols, ZenkakuSymbols},
                 {HankakuUpper, ZenkakuUpper},
                 {HankakuLower, ZenkakuLower}}),
        Compose({{ZenkakuKana, HankakuKana},
                 {ZenkakuDigits, HankakuDigits},
                 {ZenkakuSymbols, HankakuSymbols},
                 {ZenkakuUpper, HankakuUpper},
                 {ZenkakuLower, HankakuLower}}),
        Compose({{KatakanaLetters, HiraganaLetters}}),
        Compose({{HiraganaLetters, KatakanaLetters}}),
        Compose({{HankakuLower, HankakuUpper}, {ZenkakuLower, ZenkakuUpper}}),
        Compose({{HankakuUpper, HankakuLower}, {ZenkakuUpper, ZenkakuLower}}),
    };
    return maps;
}

const CharMap& KanaOnly(bool toZenkaku) {
    static const CharMap toZen = Compose({{HankakuKana, ZenkakuKana}});
    static const CharMap toHan = Compose({{ZenkakuKana, HankakuKana}});
    return toZenkaku ? toZen : toHan;
}

}  // namespace

void InitializeModule() {}
void FinalizeModule() {}

std::u16string IntToStrPlain(int32_t Value) {
    std::u16string digits = DigitsOf(MagnitudeOf(Value));
    return Value < 0 ? u"-" + digits : digits;
}

std::u16string FormatIntStr(int32_t Value, int32_t Width, bool Grouping, bool ZeroPad) {
    if (Value >= 0) return FormatMagnitude(MagnitudeOf(Value), Width, Grouping, ZeroPad);
    std::u16string body = FormatMagnitude(MagnitudeOf(Value), Width - 1, Grouping, ZeroPad);
    size_t firstDigit = ZeroPad ? 0 : body.find_first_not_of(u' ');
    return body.insert(firstDigit, 1, u'-');
}

int32_t SafeStrToInt(const std::u16string& Text, int32_t Default) {
    if (Text.size() > 10) return 0;
    return Platform::ParseInt32(Text).value_or(Default);
}

std::u16string RepeatStr(const std::u16string& Text, int32_t Count) {
    std::u16string out;
    if (Count <= 0 || Text.empty()) return out;
    out.reserve(Text.size() * static_cast<size_t>(Count));
    for (int32_t i = 0; i < Count; ++i) out += Text;
    return out;
}

std::u16string ReplaceAllStr(std::u16string_view S, std::u16string_view OldText,
                             std::u16string_view NewText) {
    if (OldText.empty()) return std::u16string(S);
    std::u16string out;
    size_t pos = 0;
    for (size_t found; (found = S.find(OldText, pos)) != S.npos; pos = found + OldText.size()) {
        out.append(S.substr(pos, found - pos)).append(NewText);
    }
    return out.append(S.substr(pos));
}

std::u16string ReplaceChars(std::u16string_view S, std::u16string_view FromChars,
                            std::u16string_view ToChars) {
    if (S.empty()) return {};
    CharMap map;
    map.PrependPasses(FromChars, ToChars);
    return MapUnits(S, map);
}

std::u16string HankakuKanaToZenkaku(std::u16string_view S) {
    return JoinVoicedPairs(S, KanaOnly(true));
}

std::u16string ZenkakuKanaToHankaku(std::u16string_view S) {
    return SplitVoicedLetters(S, KanaOnly(false));
}

std::u16string ConvertCharWidth(std::u16string_view S, uint8_t Mode) {
    if (Mode >= ModeCount) return std::u16string(S);
    const CharMap& map = ModeMaps()[Mode];
    if (Mode == 0) return JoinVoicedPairs(S, map);
    if (Mode == 1) return SplitVoicedLetters(S, map);
    return MapUnits(S, map);
}

std::u16string IntToZenkakuStr(int32_t Value) {
    return ConvertCharWidth(IntToStrPlain(Value), 0);
}

std::u16string IntToKanjiDigitStr(int32_t Value) {
    std::u16string out;
    for (char16_t c : IntToStrPlain(Value)) {
        if (c == u'-') {
            out += FullWidthMinus;
        } else {
            out += KanjiDigits[c - u'0'];
        }
    }
    return out;
}

std::u16string IntToKanjiNumStr(int32_t Value) {
    std::u16string digits = DigitsOf(MagnitudeOf(Value));
    std::u16string out;
    out.reserve(2 * digits.size() + 2);
    if (Value < 0) out += FullWidthMinus;
    bool groupHasDigit = false;
    for (size_t i = 0; i < digits.size(); ++i) {
        size_t k = digits.size() - 1 - i;
        size_t place = k % 4;
        int digit = digits[i] - u'0';
        groupHasDigit = groupHasDigit || digit != 0;
        if (digit >= 2) out += KanjiNumDigits[digit];
        if (place != 0) {
            if (digit != 0) out += KanjiPlaceUnits[place];
            continue;
        }
        if (digit == 1) out += KanjiDigits[1];
        if (groupHasDigit) out += KanjiGroupUnits[k / 4];
        groupHasDigit = false;
    }
    return out;
}

}  // namespace Unit_Str
