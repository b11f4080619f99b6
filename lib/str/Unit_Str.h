#pragma once

#include <cstdint>
#include <string>

namespace Unit_Str {

void InitializeModule();
void FinalizeModule();

// Decimal text: "-" before negative values, no grouping, no padding.
std::u16string IntToStrPlain(int32_t Value);

// Decimal text padded to at least `Width` characters ("0" or " " in front) and, with `Grouping`,
// split into threes by "," (values of 1000 or more) or " " (padded values below 1000).
// Negative values keep their minus sign at the front of the digits: zero padding goes between
// the sign and the digits ("-005"), space padding before the sign ("  -5"), and the digits after
// the sign are padded and grouped as the value's magnitude would be, in Width - 1 characters.
std::u16string FormatIntStr(int32_t Value, int32_t Width, bool Grouping, bool ZeroPad);

// `Text` as an integer; 0 when it is longer than 10 characters, `Default` when it does not convert.
int32_t SafeStrToInt(const std::u16string& Text, int32_t Default);

// `Count` copies of `Text`; empty for a `Count` of 0 or less.
std::u16string RepeatStr(const std::u16string& Text, int32_t Count);

}  // namespace Unit_Str
