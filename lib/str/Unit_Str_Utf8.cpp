// Unit_Str on UTF-8 text: each function decodes, calls its UTF-16 self and encodes the result,
// the width and kana conversions a piece at a time.
#include <mojitally/Unit_Str.h>

#include "lib/str/Utf8Pieces.h"
#include "platform/text/Utf.h"

namespace mojitally::Unit_Str {
namespace detail {
namespace {

size_t PieceEnd(std::string_view text, size_t from, size_t pieceBytes) {
    if (text.size() - from <= pieceBytes) return text.size();
    size_t end = from + pieceBytes;
    while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
    return end;
}

}  // namespace

std::string ConvertInPieces(std::string_view text, UnitConversion convert, uint8_t mode,
                            size_t pieceBytes) {
    std::string out;
    out.reserve(text.size());
    std::u16string units;
    for (size_t from = 0; from < text.size();) {
        const size_t end = PieceEnd(text, from, pieceBytes);
        units.clear();
        if (const size_t at = Platform::AppendStrictUtf16(text.substr(from, end - from), units);
            at != Platform::AllValid) {
            throw EncodingError(from + at);
        }
        const std::u16string converted = convert(units, mode);
        if (const size_t at = Platform::AppendStrictUtf8(converted, out); at != Platform::AllValid) {
            throw EncodingError(at);
        }
        from = end;
    }
    return out;
}

}  // namespace detail

int32_t SafeStrToInt(std::string_view Text, int32_t Default) {
    return SafeStrToInt(ToUtf16(Text), Default);
}

std::string RepeatStr(std::string_view Text, int32_t Count) {
    return ToUtf8(RepeatStr(ToUtf16(Text), Count));
}

std::string ReplaceAllStr(std::string_view S, std::string_view OldText, std::string_view NewText) {
    return ToUtf8(ReplaceAllStr(ToUtf16(S), ToUtf16(OldText), ToUtf16(NewText)));
}

std::string ReplaceChars(std::string_view S, std::string_view FromChars, std::string_view ToChars) {
    return ToUtf8(ReplaceChars(ToUtf16(S), ToUtf16(FromChars), ToUtf16(ToChars)));
}

std::string HankakuKanaToZenkaku(std::string_view S) {
    return detail::ConvertInPieces(
        S, [](std::u16string_view s, uint8_t) { return HankakuKanaToZenkaku(s); }, 0);
}

std::string ZenkakuKanaToHankaku(std::string_view S) {
    return detail::ConvertInPieces(
        S, [](std::u16string_view s, uint8_t) { return ZenkakuKanaToHankaku(s); }, 0);
}

std::string ConvertCharWidth(std::string_view S, uint8_t Mode) {
    return detail::ConvertInPieces(
        S, [](std::u16string_view s, uint8_t mode) { return ConvertCharWidth(s, mode); }, Mode);
}

}  // namespace mojitally::Unit_Str
