#include "platform/text/AsciiCharsets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace Platform::detail {
namespace {

// Each checked against the system converter on every byte pair in the tests, on both systems.
constexpr std::array<std::string_view, 24> Names = {
    "UTF-8",  "UTF8",       "ANSI_X3.4-1968", "US-ASCII", "ASCII",  "CP932",  "EUC-JP",
    "CP936",  "GBK",        "CP949",          "EUC-KR",   "CP950",  "BIG5",   "CP874",
    "CP1250", "CP1251",     "CP1252",         "CP1253",   "CP1254", "CP1255", "CP1256",
    "CP1257", "ISO-8859-1", "ISO-8859-15",
};

}  // namespace

bool SameCharsetName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
        return upper(x) == upper(y);
    });
}

// Eight bytes at a time: text is mostly ASCII, and a loop over single bytes costs far more
// where every comparison is traced, as in the fuzz targets.
size_t AsciiPrefixLength(std::string_view bytes) {
    constexpr uint64_t HighBits = 0x8080808080808080;
    size_t length = 0;
    for (uint64_t word = 0; length + sizeof word <= bytes.size(); length += sizeof word) {
        std::memcpy(&word, bytes.data() + length, sizeof word);
        if ((word & HighBits) != 0) break;
    }
    while (length < bytes.size() && static_cast<unsigned char>(bytes[length]) < 0x80) ++length;
    return length;
}

void AppendWidened(std::string_view ascii, std::u16string& text) {
    const size_t start = text.size();
    text.resize(start + ascii.size());
    std::ranges::copy(ascii, text.begin() + static_cast<std::ptrdiff_t>(start));
}

std::span<const std::string_view> AsciiCompatibleCharsets() {
    return Names;
}

bool IsAsciiCompatible(std::string_view charset) {
    // Asked about the same name over and over, a character at a time in a line with a flaw.
    thread_local std::string lastName;
    thread_local bool lastAnswer = false;
    if (charset != lastName) {
        lastAnswer = std::ranges::any_of(
            Names, [charset](std::string_view name) { return SameCharsetName(name, charset); });
        lastName = charset;
    }
    return lastAnswer;
}

}  // namespace Platform::detail
