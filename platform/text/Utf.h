#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Strict UTF-8 decoding: overlong forms, surrogates, code points above U+10FFFF and truncated
// sequences make the whole text invalid.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes);

// Lone surrogates cannot be written in UTF-8; they become U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

}  // namespace Platform
