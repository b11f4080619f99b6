#include <mojitally/Unit_Str.h>

#include <algorithm>
#include <cstring>

#include "lib/str/CharConversion.h"
#include "platform/text/IntParse.h"

namespace mojitally::Unit_Str {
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

// What a digit writes at a place of its group (0 ones to 3 thousands), the group unit aside.
constexpr std::array<std::u16string_view, 2> DigitPiece(size_t place, size_t digit) {
    if (digit == 0) return {u"", u""};
    std::u16string_view number = digit >= 2   ? KanjiNumDigits[digit]
                                 : place == 0 ? KanjiDigits[1]
                                              : u"";
    return {number, KanjiPlaceUnits[place]};
}

// What two digits write at the lower two places of a group (tens and ones) or at the upper two
// (thousands and hundreds): at most four characters, at the start of `units`, so that writing one
// takes no branch.
struct PairPiece {
    char16_t units[4] = {};
    uint8_t size = 0;
};

// The lower pair writes at most three: a tens digit, 十 and a ones digit.
constexpr size_t LowerPairLongest = 3;

constexpr std::array<std::array<PairPiece, 100>, 2> PairPieces = [] {
    std::array<std::array<PairPiece, 100>, 2> pieces{};
    for (size_t upper = 0; upper < 2; ++upper) {
        for (size_t digits = 0; digits < 100; ++digits) {
            auto [high, highUnit] = DigitPiece(2 * upper + 1, digits / 10);
            auto [low, lowUnit] = DigitPiece(2 * upper, digits % 10);
            size_t size = high.size() + highUnit.size() + low.size() + lowUnit.size();
            if (size > (upper ? 4 : LowerPairLongest)) throw "a pair of digits writes too much";
            PairPiece& piece = pieces[upper][digits];
            piece.size = static_cast<uint8_t>(size);
            char16_t* at = piece.units;
            for (std::u16string_view part : {high, highUnit, low, lowUnit}) {
                at = std::copy(part.begin(), part.end(), at);
            }
        }
    }
    return pieces;
}();

// The group units a 32-bit value can reach (ten digits make three groups), as pieces.
constexpr std::array<PairPiece, 3> GroupPieces = [] {
    std::array<PairPiece, 3> pieces{};
    for (size_t group = 0; group < pieces.size(); ++group) {
        std::u16string_view unit = KanjiGroupUnits[group];
        pieces[group].size = static_cast<uint8_t>(unit.size());
        std::copy(unit.begin(), unit.end(), pieces[group].units);
    }
    return pieces;
}();

constexpr char16_t FullWidthMinus = u'\uFF0D';

// Writes all four units of a piece, whatever its size, and returns the end of those it has: the
// buffer needs room for three units behind the numeral.
char16_t* Put(char16_t* at, const PairPiece& piece) {
    std::memcpy(at, piece.units, sizeof piece.units);
    return at + piece.size;
}

// A group of four digits with its unit, which is empty for the lowest group.
char16_t* PutGroup(char16_t* at, uint32_t digits, size_t group) {
    at = Put(at, PairPieces[1][digits / 100]);
    at = Put(at, PairPieces[0][digits % 100]);
    return group == 0 ? at : Put(at, GroupPieces[digits != 0 ? group : 0]);
}

// The short-string buffer of std::u16string in libstdc++: a numeral this long needs no allocation.
constexpr size_t ShortStringCapacity = 7;

// Years, months and days, the numerals most callers write: one group, at most four units from the
// upper pair and three from the lower, which fit the string's own buffer and are written there.
// A copy from a buffer just written would wait for those writes to land in memory first, as a
// read that spans several of them cannot take its data from them directly.
std::u16string OneGroupNumeral(uint32_t digits) {
    const PairPiece& upper = PairPieces[1][digits / 100];
    const PairPiece& lower = PairPieces[0][digits % 100];
    std::u16string out(ShortStringCapacity, u'\0');
    std::memcpy(out.data(), upper.units, sizeof upper.units);
    std::memcpy(out.data() + upper.size, lower.units, LowerPairLongest * sizeof(char16_t));
    out.resize(upper.size + lower.size);
    return out;
}

// Any other numeral, written straight into a string long enough for the longest, then cut to its
// length: one allocation, and nothing to copy. The few that would fit the string's own buffer
// (一万, －五) allocate too: picking the buffer by the length, known only once all is written, cost
// more on a mix of values than those allocations do.
std::u16string LongNumeral(int32_t value) {
    static constexpr PairPiece Minus = {{FullWidthMinus}, 1};
    constexpr size_t Longest = 20;  // －二十一億四千七百四十八万三千六百四十八
    const uint32_t magnitude = MagnitudeOf(value);
    std::u16string out(Longest + 3, u'\0');
    char16_t* end = out.data();
    if (value < 0) end = Put(end, Minus);
    end = PutGroup(end, magnitude / 100000000, 2);
    end = PutGroup(end, magnitude / 10000 % 10000, 1);
    end = PutGroup(end, magnitude % 10000, 0);
    out.resize(static_cast<size_t>(end - out.data()));
    return out;
}

// A kanji-digit numeral built on the stack from its end, as the digits are read off, so that
// making one costs at most the one allocation of its result.
class DigitNumeral {
  public:
    void PutFront(char16_t c) { units_[--start_] = c; }
    void PutFront(std::u16string_view piece) {
        for (size_t i = piece.size(); i-- > 0;) PutFront(piece[i]);
    }
    std::u16string Text() const { return std::u16string(units_ + start_, units_ + Capacity); }

  private:
    static constexpr size_t Capacity = 11;  // a sign and ten digits
    char16_t units_[Capacity];
    size_t start_ = Capacity;
};

constexpr size_t ModeCount = 6;

using CharConversion::Conversion;
using CharConversion::VoicedStep;

const Conversion& ModeConversion(uint8_t mode) {
    static const std::array<Conversion, ModeCount> conversions = {
        Conversion(VoicedStep::Join, {{HankakuKana, ZenkakuKana},
                                      {HankakuDigits, ZenkakuDigits},
                                      {HankakuSymbols, ZenkakuSymbols},
                                      {HankakuUpper, ZenkakuUpper},
                                      {HankakuLower, ZenkakuLower}}),
        Conversion(VoicedStep::Split, {{ZenkakuKana, HankakuKana},
                                       {ZenkakuDigits, HankakuDigits},
                                       {ZenkakuSymbols, HankakuSymbols},
                                       {ZenkakuUpper, HankakuUpper},
                                       {ZenkakuLower, HankakuLower}}),
        Conversion(VoicedStep::None, {{KatakanaLetters, HiraganaLetters}}),
        Conversion(VoicedStep::None, {{HiraganaLetters, KatakanaLetters}}),
        Conversion(VoicedStep::None, {{HankakuLower, HankakuUpper}, {ZenkakuLower, ZenkakuUpper}}),
        Conversion(VoicedStep::None, {{HankakuUpper, HankakuLower}, {ZenkakuUpper, ZenkakuLower}}),
    };
    return conversions[mode];
}

const Conversion& KanaConversion(bool toZenkaku) {
    static const Conversion toZen(VoicedStep::Join, {{HankakuKana, ZenkakuKana}});
    static const Conversion toHan(VoicedStep::Split, {{ZenkakuKana, HankakuKana}});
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

int32_t SafeStrToInt(std::u16string_view Text, int32_t Default) {
    if (Text.size() > 10) return 0;
    return Platform::ParseInt32(Text).value_or(Default);
}

std::u16string RepeatStr(std::u16string_view Text, int32_t Count) {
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
    return CharConversion::ReplaceChars(S, FromChars, ToChars);
}

std::u16string HankakuKanaToZenkaku(std::u16string_view S) {
    return KanaConversion(true)(S);
}

std::u16string ZenkakuKanaToHankaku(std::u16string_view S) {
    return KanaConversion(false)(S);
}

std::u16string ConvertCharWidth(std::u16string_view S, uint8_t Mode) {
    if (Mode >= ModeCount) return std::u16string(S);
    return ModeConversion(Mode)(S);
}

std::u16string IntToZenkakuStr(int32_t Value) {
    return ConvertCharWidth(IntToStrPlain(Value), 0);
}

std::u16string IntToKanjiDigitStr(int32_t Value) {
    DigitNumeral out;
    uint32_t magnitude = MagnitudeOf(Value);
    do {
        out.PutFront(KanjiDigits[magnitude % 10]);
        magnitude /= 10;
    } while (magnitude != 0);
    if (Value < 0) out.PutFront(FullWidthMinus);
    return out.Text();
}

std::u16string IntToKanjiNumStr(int32_t Value) {
    return static_cast<uint32_t>(Value) < 10000 ? OneGroupNumeral(static_cast<uint32_t>(Value))
                                                : LongNumeral(Value);
}

}  // namespace mojitally::Unit_Str
