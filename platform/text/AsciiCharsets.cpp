#include "platform/text/AsciiCharsets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace mojitally::Platform::detail {
namespace {

// Each checked against the system converter on every byte pair in the tests, on both systems.
constexpr std::array<std::string_view, 24> Names = {
    "UTF-8",  "UTF8",       "ANSI_X3.4-1968", "US-ASCII", "ASCII",  "CP932",  "EUC-JP",
    "CP936",  "GBK",        "CP949",          "EUC-KR",   "CP950",  "BIG5",   "CP874",
    "CP1250", "CP1251",     "CP1252",         "CP1253",   "CP1254", "CP1255", "CP1256",
    "CP1257", "ISO-8859-1", "ISO-8859-15",
};

// Eight bytes at a time: text is mostly ASCII, and a loop over single bytes costs far more
// where every comparison is traced, as in the fuzz targets.
template <typename Char>
size_t AsciiPrefixLengthOf(std::basic_string_view<Char> text, uint64_t highBits) {
    constexpr size_t PerWord = sizeof(uint64_t) / sizeof(Char);
    size_t length = 0;
    for (uint64_t word = 0; length + PerWord <= text.size(); length += PerWord) {
        std::memcpy(&word, text.data() + length, sizeof word);
        if ((word & highBits) != 0) break;
    }
    while (length < text.size() && static_cast<std::make_unsigned_t<Char>>(text[length]) < 0x80) {
        ++length;
    }
    return length;
}

// A few characters one by one: making room costs more than that.
template <typename To, typename From>
void AppendAscii(std::basic_string_view<From> ascii, std::basic_string<To>& out) {
    if (ascii.size() < 8) {
        for (From c : ascii) out.push_back(static_cast<To>(c));
        return;
    }
    const size_t start = out.size();
    out.resize(start + ascii.size());
    std::ranges::transform(ascii, out.begin() + static_cast<std::ptrdiff_t>(start),
                           [](From c) { return static_cast<To>(c); });
}

}  // namespace

std::span<const std::string_view> AsciiCompatibleCharsets() {
    return Names;
}

bool SameCharsetName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
        return upper(x) == upper(y);
    });
}

size_t AsciiPrefixLength(std::string_view bytes) {
    return AsciiPrefixLengthOf(bytes, 0x8080808080808080);
}

size_t AsciiPrefixLength(std::u16string_view text) {
    return AsciiPrefixLengthOf(text, 0xFF80FF80FF80FF80);
}

void AppendWidened(std::string_view ascii, std::u16string& text) {
    AppendAscii(ascii, text);
}

void AppendNarrowed(std::u16string_view ascii, std::string& bytes) {
    AppendAscii(ascii, bytes);
}

bool IsAsciiCompatible(std::string_view charset) {
    // Asked about the same name over and over, a character at a time in a line with a flaw. The
    // name is kept in a plain array: a thread-local variable with a destructor breaks a detached
    // thread's end under MinGW-w64 (see KeptConversions::For).
    constexpr size_t Longest = 40;
    thread_local std::array<char, Longest> lastName{};
    thread_local size_t lastLength = Longest + 1;
    thread_local bool lastAnswer = false;
    if (lastLength > Longest || charset != std::string_view(lastName.data(), lastLength)) {
        lastAnswer = std::ranges::any_of(
            Names, [charset](std::string_view name) { return SameCharsetName(name, charset); });
        lastLength = charset.size();
        if (lastLength <= Longest) std::ranges::copy(charset, lastName.begin());
    }
    return lastAnswer;
}

}  // namespace mojitally::Platform::detail
