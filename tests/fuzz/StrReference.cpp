/*
 * Passes each string operation, arguments unchanged, to the function of the same name in Reference
 * and returns its result. Callers reach those results through this header's declarations without
 * including ReferenceStr.h. Nothing here holds state.
 */
#include "tests/fuzz/StrReference.h"

#include "tests/lib/str/ReferenceStr.h"

namespace mojitally::StrReference {

std::u16string ConvertCharWidth(std::u16string_view s, uint8_t mode) {
    return Reference::ConvertCharWidth(s, mode);
}

std::u16string ReplaceChars(std::u16string_view s, std::u16string_view from,
                            std::u16string_view to) {
    return Reference::ReplaceChars(s, from, to);
}

std::u16string ReplaceAllStr(std::u16string_view s, std::u16string_view oldText,
                             std::u16string_view newText) {
    return Reference::ReplaceAllStr(s, oldText, newText);
}

std::u16string IntToKanjiNumStr(uint32_t magnitude) {
    return Reference::IntToKanjiNumStr(magnitude);
}

}  // namespace mojitally::StrReference
