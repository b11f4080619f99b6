// Unit_Str on UTF-8 text: each function decodes, calls its UTF-16 self and encodes the result.
#include <mojitally/Unit_Str.h>

namespace mojitally::Unit_Str {

// The text is decoded before it is parsed, so the length limit of the UTF-16 version counts UTF-16
// units and not UTF-8 bytes.
int32_t SafeStrToInt(std::string_view Text, int32_t Default) {
    return SafeStrToInt(ToUtf16(Text), Default);
}

// The text is repeated as UTF-16 and encoded to UTF-8 only once, at the end; the UTF-16 version
// decides what a Count of 0 or less gives.
std::string RepeatStr(std::string_view Text, int32_t Count) {
    return ToUtf8(RepeatStr(ToUtf16(Text), Count));
}

std::string ReplaceAllStr(std::string_view S, std::string_view OldText, std::string_view NewText) {
    return ToUtf8(ReplaceAllStr(ToUtf16(S), ToUtf16(OldText), ToUtf16(NewText)));
}

std::string ReplaceChars(std::string_view S, std::string_view FromChars, std::string_view ToChars) {
    return ToUtf8(ReplaceChars(ToUtf16(S), ToUtf16(FromChars), ToUtf16(ToChars)));
}

// The conversion sees the whole decoded text at once, then its result is encoded back to UTF-8.
std::string HankakuKanaToZenkaku(std::string_view S) {
    return ToUtf8(HankakuKanaToZenkaku(ToUtf16(S)));
}

std::string ZenkakuKanaToHankaku(std::string_view S) {
    return ToUtf8(ZenkakuKanaToHankaku(ToUtf16(S)));
}

std::string ConvertCharWidth(std::string_view S, uint8_t Mode) {
    return ToUtf8(ConvertCharWidth(ToUtf16(S), Mode));
}

}  // namespace mojitally::Unit_Str
