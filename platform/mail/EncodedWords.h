#pragma once

#include <string>
#include <string_view>

namespace mojitally::Platform {

enum class WordEncoding { Base64, QuotedPrintable };

// The longest encoded word that mail headers allow.
constexpr size_t MaxEncodedWordLength = 75;

// Writes a text as RFC 2047 encoded words in `charset`, separated by single spaces, each at most
// MaxEncodedWordLength characters and split only between characters (a surrogate pair stays
// whole). A character the charset lacks becomes "?". A charset name so long that not even one
// character fits gets one character a word. An empty text gives no words. Throws
// std::invalid_argument for a charset name that is not a token of RFC 2047.
std::string EncodeWords(std::u16string_view text, const std::string& charset,
                        WordEncoding encoding);

std::string EncodeBase64(std::string_view bytes);
// The Q encoding, with the character set that every header position allows unencoded.
std::string EncodeQ(std::string_view bytes);

}  // namespace mojitally::Platform
