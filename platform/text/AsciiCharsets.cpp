#include "platform/text/AsciiCharsets.h"

#include <algorithm>
#include <array>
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

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
        return upper(x) == upper(y);
    });
}

}  // namespace

std::span<const std::string_view> AsciiCompatibleCharsets() {
    return Names;
}

bool IsAsciiCompatible(std::string_view charset) {
    // Asked about the same name over and over, a character at a time in a line with a flaw.
    thread_local std::string lastName;
    thread_local bool lastAnswer = false;
    if (charset != lastName) {
        lastAnswer = std::ranges::any_of(Names, [charset](std::string_view name) {
            return SameIgnoringAsciiCase(name, charset);
        });
        lastName = charset;
    }
    return lastAnswer;
}

}  // namespace Platform::detail
