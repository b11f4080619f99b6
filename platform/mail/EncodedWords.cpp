/*
 * Builds RFC 2047 encoded words. EncodeWords checks the charset name, then converts the text one
 * code point at a time into the charset's bytes. It gathers those bytes into a pending word until
 * the next character would make the finished word longer than MaxEncodedWordLength; the prefix and
 * the closing "?=" count toward that length. The length is measured after Base64 or Q encoding, so
 * the limit holds for either encoding.
 */
#include "platform/mail/EncodedWords.h"

#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "platform/text/AnsiCodePage.h"
#include "platform/text/Utf.h"

namespace mojitally::Platform {
namespace {

constexpr size_t npos = std::string_view::npos;
// Upper-case hex digits, as the Q encoding writes them after "=".
constexpr char HexDigits[] = "0123456789ABCDEF";
constexpr char Base64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Letters, digits and "!*+-/": what the Q encoding may leave as itself even inside a phrase.
bool IsQLiteral(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') ||
           std::string_view("!*+-/").find(static_cast<char>(byte)) != npos;
}

// A charset name is an RFC 2047 token: it must not end the word early or break the header.
void CheckCharsetName(const std::string& charset) {
    constexpr std::string_view especials = "()<>@,;:\\\"/[]?.=";
    bool valid = !charset.empty();
    // Any control character, space, DEL, non-ASCII byte or especial makes the name invalid; an
    // empty name already is.
    for (unsigned char c : charset) {
        valid = valid && c > ' ' && c < 0x7F && especials.find(static_cast<char>(c)) == npos;
    }
    if (!valid) throw std::invalid_argument("Not a character set name: " + charset);
}

bool IsUtf8(const std::string& charset) {
    // Case-insensitive, so "utf-8" and "Utf8" also take the direct UTF-8 path; every other name
    // goes through EncodeCharset.
    return strcasecmp(charset.c_str(), "UTF-8") == 0 || strcasecmp(charset.c_str(), "UTF8") == 0;
}

std::string EncodeCharacter(std::u16string_view character, const std::string& charset) {
    return IsUtf8(charset) ? EncodeUtf8(character) : EncodeCharset(character, charset);
}

std::string Encode(std::string_view bytes, WordEncoding encoding) {
    return encoding == WordEncoding::Base64 ? EncodeBase64(bytes) : EncodeQ(bytes);
}

std::string Word(std::string_view bytes, const std::string& prefix, WordEncoding encoding) {
    return prefix + Encode(bytes, encoding) + "?=";
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string out;
    // Every three bytes, or a final partial group, become four characters; e.g. 4 bytes reserve (4
    // + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k) {
            // Packs up to three bytes into 24 bits, filling the missing ones with zeros.
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0);
        }
        for (size_t k = 0; k < 4; ++k) {
            // A group of n bytes yields n + 1 digits and then "=" padding; e.g. the one byte 0x4D
            // gives "TQ==".
            out.push_back(k <= n ? Base64Digits[group >> (18 - 6 * k) & 0x3F] : '=');
        }
    }
    return out;
}

std::string EncodeQ(std::string_view bytes) {
    std::string out;
    for (unsigned char byte : bytes) {
        // Space is written as underscore, the Q encoding's shorthand. An underscore is not
        // literal, so it is hex-encoded rather than read back as a space.
        if (byte == ' ') {
            out.push_back('_');
        } else if (IsQLiteral(byte)) {
            out.push_back(static_cast<char>(byte));
        } else {
            // E.g. "=" (0x3D) becomes "=3D" and "?" (0x3F) becomes "=3F", so neither can end the
            // word early.
            out += {'=', HexDigits[byte >> 4], HexDigits[byte & 0xF]};
        }
    }
    return out;
}

std::string EncodeWords(std::u16string_view text, const std::string& charset,
                        WordEncoding encoding) {
    CheckCharsetName(charset);
    const std::string prefix =
        "=?" + charset + "?" + (encoding == WordEncoding::Base64 ? "B" : "Q") + "?";
    std::string words, pending;
    for (size_t at = 0; at < text.size();) {
        // A surrogate pair counts as one unit, so it is never split across two words.
        size_t length = CodePointLengthAt(text, at);
        std::string bytes = EncodeCharacter(text.substr(at, length), charset);
        at += length;
        // A pending word is closed only when this character would push it over the limit. A
        // character that alone exceeds the limit still gets a word of its own, because pending is
        // empty then.
        if (!pending.empty() &&
            Word(pending + bytes, prefix, encoding).size() > MaxEncodedWordLength) {
            // Finished words are joined by single spaces.
            words += Word(pending, prefix, encoding) + " ";
            pending.clear();
        }
        pending += bytes;
    }
    // An empty text never fills pending, so it yields an empty string.
    if (!pending.empty()) words += Word(pending, prefix, encoding);
    return words;
}

}  // namespace mojitally::Platform
