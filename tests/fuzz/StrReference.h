#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The plain versions of tests/lib/str/ReferenceStr.h, compiled apart without coverage feedback:
// the branches they take say nothing about the library, and traced, their pass per list
// character took most of the target's time.
namespace mojitally::StrReference {

std::u16string ConvertCharWidth(std::u16string_view s, uint8_t mode);
std::u16string ReplaceChars(std::u16string_view s, std::u16string_view from,
                            std::u16string_view to);
std::u16string ReplaceAllStr(std::u16string_view s, std::u16string_view oldText,
                             std::u16string_view newText);
std::u16string IntToKanjiNumStr(uint32_t magnitude);

}  // namespace mojitally::StrReference
