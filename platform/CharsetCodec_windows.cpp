#include <windows.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include "platform/AnsiCodePage.h"
#include "platform/CharsetCodec.h"

namespace Platform {
namespace detail {
namespace {

struct NamedCodePage {
    const char* Name;
    UINT CodePage;
};

// The names the rest of the program uses for character sets, besides "CP" + number.
constexpr NamedCodePage kCodePages[] = {
    {"UTF-8", CP_UTF8},  {"UTF8", CP_UTF8}, {"ANSI_X3.4-1968", 20127},
    {"US-ASCII", 20127}, {"ASCII", 20127},  {"SHIFT_JIS", 932},
    {"SJIS", 932},       {"EUC-JP", 20932},
};

std::optional<UINT> NumberAfter(const std::string& name, const std::string& prefix) {
    if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
    std::string digits = name.substr(prefix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return static_cast<UINT>(std::stoul(digits));
}

UINT CodePageOf(const std::string& charset) {
    std::string name = charset;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::optional<UINT> number = NumberAfter(name, "CP");
    if (!number) number = NumberAfter(name, "WINDOWS-");
    for (const NamedCodePage& known : kCodePages) {
        if (!number && name == known.Name) number = known.CodePage;
    }
    if (!number || !IsValidCodePage(*number)) {
        throw std::runtime_error("Unsupported character set: " + charset);
    }
    return *number;
}

// Encodes without any replacement or best-fit substitute; false when a character does not fit.
bool EncodeExactly(UINT codePage, std::u16string_view text, std::string& out) {
    if (text.empty()) return true;
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    // UTF-8 refuses the replacement arguments and reports unpaired surrogates through its flag.
    const bool utf8 = codePage == CP_UTF8;
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* usedDefaultOut = utf8 ? nullptr : &usedDefault;
    int size =
        WideCharToMultiByte(codePage, flags, wide, length, nullptr, 0, nullptr, usedDefaultOut);
    if (size == 0 || usedDefault) return false;
    const size_t start = out.size();
    out.resize(start + size);
    WideCharToMultiByte(codePage, flags, wide, length, out.data() + start, size, nullptr, nullptr);
    return true;
}

// Decodes strictly and only when the text encodes back to the very same bytes, so that decoding
// never loses a byte to a look-alike or a substitute character.
bool DecodeExactly(UINT codePage, std::string_view bytes, std::u16string& out) {
    const int length = static_cast<int>(bytes.size());
    int size =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0);
    if (size == 0) return false;
    std::u16string text(size, u'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), length,
                        reinterpret_cast<wchar_t*>(text.data()), size);
    std::string again;
    if (!EncodeExactly(codePage, text, again) || again != bytes) return false;
    out += text;
    return true;
}

// The byte length of the character at the start of `bytes` that decodes exactly, or 0.
size_t DecodeOneCharacter(UINT codePage, std::string_view bytes, std::u16string& out) {
    constexpr size_t kLongestCharacter = 4;
    for (size_t length = 1; length <= std::min(kLongestCharacter, bytes.size()); ++length) {
        if (DecodeExactly(codePage, bytes.substr(0, length), out)) return length;
    }
    return 0;
}

size_t CodePointLength(std::u16string_view text) {
    bool pair = text.size() >= 2 && text[0] >= 0xD800 && text[0] <= 0xDBFF && text[1] >= 0xDC00 &&
                text[1] <= 0xDFFF;
    return pair ? 2 : 1;
}

}  // namespace

struct CharsetCodec::State {
    UINT codePage;
    // Once the bytes proved flawed, trying the whole rest again after every flaw would make
    // decoding quadratic.
    bool flawed = false;
};

CharsetCodec::CharsetCodec(const std::string& charset)
    : state_(std::make_unique<State>(State{CodePageOf(charset)})) {}

CharsetCodec::~CharsetCodec() = default;

// Whole text first; only text with a flaw goes character by character.
size_t CharsetCodec::DecodeValidPrefix(std::string_view bytes, std::u16string& out) {
    if (bytes.empty()) return 0;
    if (!state_->flawed && DecodeExactly(state_->codePage, bytes, out)) return bytes.size();
    state_->flawed = true;
    size_t done = 0;
    while (done < bytes.size()) {
        size_t length = DecodeOneCharacter(state_->codePage, bytes.substr(done), out);
        if (length == 0) break;
        done += length;
    }
    return done;
}

void CharsetCodec::EncodeReplacing(std::u16string_view text, std::string& out) {
    if (EncodeExactly(state_->codePage, text, out)) return;
    while (!text.empty()) {
        size_t length = CodePointLength(text);
        if (!EncodeExactly(state_->codePage, text.substr(0, length), out)) out.push_back('?');
        text.remove_prefix(length);
    }
}

}  // namespace detail

std::string AnsiCharsetName() {
    return "CP" + std::to_string(GetACP());
}

}  // namespace Platform
