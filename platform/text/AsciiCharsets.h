#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mojitally::Platform::detail {

// Character sets in which every byte below 0x80 is the ASCII character of that number, both
// ways, and ends any character it is part of (a trail byte at most, never a lead byte or part of
// a shift sequence), so that a run of such bytes converts without the system converter and
// without changing what comes before or after it. Shift-JIS under that name is left out (iconv
// reads 0x5C as the yen sign), as are GB18030 (ASCII digits inside four-byte characters),
// CP1258 (a letter combines with the accent after it) and the stateful ones.
std::span<const std::string_view> AsciiCompatibleCharsets();

// Whether `charset` is one of them, whatever the letter case of its name.
bool IsAsciiCompatible(std::string_view charset);

// Whether two character set names are the same but for the letter case.
bool SameCharsetName(std::string_view a, std::string_view b);

// How many bytes or units at the start are below 0x80.
size_t AsciiPrefixLength(std::string_view bytes);
size_t AsciiPrefixLength(std::u16string_view text);

// Appends ASCII bytes as the same characters, or ASCII characters as the same bytes.
void AppendWidened(std::string_view ascii, std::u16string& text);
void AppendNarrowed(std::u16string_view ascii, std::string& bytes);

}  // namespace mojitally::Platform::detail
