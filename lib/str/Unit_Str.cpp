#include "lib/str/Unit_Str.h"

#include <cstdlib>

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

}  // namespace Unit_Str
