// ConvertCharWidth (on every lane of the build that the processor runs), ReplaceChars,
// ReplaceAllStr and IntToKanjiNumStr against the plain versions that make one replacement pass
// per list character.
#include <cstdlib>

#include <mojitally/Unit_Str.h>
#include "lib/str/CharConversion.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/StrReference.h"

using namespace mojitally;

namespace {

// Every character the conversions know, so that random input meets them often.
const std::u16string& Alphabet() {
    static const std::u16string alphabet = [] {
        using namespace mojitally::Unit_Str;
        std::u16string all;
        for (std::u16string_view list :
             {HankakuVoicedKana, ZenkakuVoicedKana, HankakuKana, ZenkakuKana, KatakanaLetters,
              HiraganaLetters, HankakuDigits, ZenkakuDigits, HankakuSymbols, ZenkakuSymbols,
              HankakuUpper, ZenkakuUpper, HankakuLower, ZenkakuLower}) {
            all += list;
        }
        // Lone surrogates and a null as well.
        return all + u"ヰヱヮヵヶﾞﾟ " +
               std::u16string{char16_t(0), char16_t(0xD800), char16_t(0xDC00)};
    }();
    return alphabet;
}

// Room for the widest blocks of the conversions (32 units and one behind) twice over and a tail;
// the conversions work character by character, so a longer text finds nothing new. It would only
// slow the plain versions, which make a pass over the whole text per list character.
constexpr size_t MaxText = 80;

// A code unit with its top bit clear picks a known character; any other stands as it is.
char16_t NextCharacter(FuzzInput& input) {
    const uint16_t unit = input.Take<uint16_t>();
    return unit & 0x8000 ? char16_t(unit) : Alphabet()[unit % Alphabet().size()];
}

std::u16string Text(FuzzInput& input, size_t maxLength) {
    std::u16string text;
    while (text.size() < maxLength && !input.Empty()) text.push_back(NextCharacter(input));
    return text;
}

void Expect(bool same) {
    if (!same) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const uint8_t operation = input.Take<uint8_t>();
    const uint8_t parameter = input.Take<uint8_t>();
    switch (operation % 4) {
        case 0: {
            const uint8_t mode = parameter < 128 ? parameter % 6 : parameter;
            const std::u16string s = Text(input, MaxText);
            const std::u16string expected = StrReference::ConvertCharWidth(s, mode);
            for (Unit_Str::CharConversion::Lane lane : Unit_Str::CharConversion::SupportedLanes()) {
                Unit_Str::CharConversion::UseLane(lane);
                Expect(Unit_Str::ConvertCharWidth(s, mode) == expected);
            }
            break;
        }
        case 1: {
            const std::u16string from = Text(input, parameter % 16);
            const std::u16string to = Text(input, (parameter >> 4) % 16);
            const std::u16string s = Text(input, MaxText);
            Expect(Unit_Str::ReplaceChars(s, from, to) == StrReference::ReplaceChars(s, from, to));
            break;
        }
        case 2: {
            const std::u16string oldText = Text(input, parameter % 4);
            const std::u16string newText = Text(input, (parameter >> 2) % 8);
            const std::u16string s = Text(input, MaxText);
            Expect(Unit_Str::ReplaceAllStr(s, oldText, newText) ==
                   StrReference::ReplaceAllStr(s, oldText, newText));
            break;
        }
        default: {
            const int32_t value = input.Take<int32_t>();
            const uint32_t magnitude = value < 0 ? 0u - uint32_t(value) : uint32_t(value);
            Expect(Unit_Str::IntToKanjiNumStr(value) ==
                   (value < 0 ? u"－" : u"") + StrReference::IntToKanjiNumStr(magnitude));
        }
    }
    return 0;
}
