#pragma once

#include <string>
#include <string_view>

namespace mojitally::Platform::detail {

// The text of `bytes` in `charset` that encodes back to the very same bytes. Some character sets
// decode two byte sequences to the same character (CP932 holds NEC and IBM copies of a number of
// kanji), which would then be written back as the other sequence: a line that does not encode
// back exactly is therefore decoded sequence by sequence, and a sequence that would change is
// kept as escaped bytes (see AnsiCodePage.h), like bytes that do not decode.
std::u16string DecodeExactly(std::string_view bytes, const std::string& charset);

}  // namespace mojitally::Platform::detail
