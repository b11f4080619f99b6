#include <windows.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/text/AnsiCodePage.h"
#include "platform/text/CharsetCodec.h"
#include "platform/text/Utf.h"

namespace mojitally::Platform {
namespace detail {
namespace {

struct NamedCodePage {
    const char* Name;
    UINT CodePage;
};

// The names the rest of the program uses for character sets, besides "CP" + number: the locale's
// and the mail's.
constexpr NamedCodePage kCodePages[] = {
    {"UTF-8", CP_UTF8},    {"UTF8", CP_UTF8},      {"ANSI_X3.4-1968", 20127},
    {"US-ASCII", 20127},   {"ASCII", 20127},       {"SHIFT_JIS", 932},
    {"SJIS", 932},         {"EUC-JP", 20932},      {"ISO-2022-JP", 50220},
    {"ISO-8859-1", 28591}, {"ISO-8859-2", 28592},  {"ISO-8859-5", 28595},
    {"ISO-8859-7", 28597}, {"ISO-8859-15", 28605}, {"KOI8-R", 20866},
    {"GB2312", 936},       {"GBK", 936},           {"GB18030", 54936},
    {"BIG5", 950},         {"EUC-KR", 949},
};

std::optional<UINT> NumberAfter(const std::string& name, const std::string& prefix) {
    if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
    std::string digits = name.substr(prefix.size());
    if (digits.size() > 5 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return static_cast<UINT>(std::stoul(digits));
}

UINT CodePageOf(const std::string& charset) {
    std::string name = charset;
    // Letters of ASCII only: the C runtime's toupper follows the user's locale.
    for (char& c : name) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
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

// The stateful and a few other code pages refuse every flag.
bool TakesFlags(UINT codePage) {
    return !(codePage >= 50220 && codePage <= 50229) && codePage != 52936 &&
           !(codePage >= 57002 && codePage <= 57011) && codePage != 65000 && codePage != 42;
}

std::optional<std::u16string> Decode(UINT codePage, std::string_view bytes) {
    if (bytes.empty()) return std::u16string();
    const DWORD flags = TakesFlags(codePage) ? MB_ERR_INVALID_CHARS : 0;
    const int length = static_cast<int>(bytes.size());
    int size = MultiByteToWideChar(codePage, flags, bytes.data(), length, nullptr, 0);
    if (size == 0) return std::nullopt;
    std::u16string text(size, u'\0');
    MultiByteToWideChar(codePage, flags, bytes.data(), length,
                        reinterpret_cast<wchar_t*>(text.data()), size);
    return text;
}

std::optional<std::string> Encode(UINT codePage, std::u16string_view text) {
    if (text.empty()) return std::string();
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    int size = WideCharToMultiByte(codePage, 0, wide, length, nullptr, 0, nullptr, nullptr);
    if (size == 0) return std::nullopt;
    std::string bytes(size, '\0');
    WideCharToMultiByte(codePage, 0, wide, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// A conversion counts only when converting back gives the very input: so a byte never turns
// into a look-alike or a substitute character, and no character into a best-fit stand-in
// ("e" for "é") or a default character.
bool DecodeExactly(UINT codePage, std::string_view bytes, std::u16string& out) {
    std::optional<std::u16string> text = Decode(codePage, bytes);
    if (!text || Encode(codePage, *text) != bytes) return false;
    out += *text;
    return true;
}

bool EncodeExactly(UINT codePage, std::u16string_view text, std::string& out) {
    std::optional<std::string> bytes = Encode(codePage, text);
    if (!bytes || Decode(codePage, *bytes) != text) return false;
    out += *bytes;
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
        size_t length = CodePointLengthAt(text, 0);
        if (!EncodeExactly(state_->codePage, text.substr(0, length), out)) out.push_back('?');
        text.remove_prefix(length);
    }
}

}  // namespace detail

std::string AnsiCharsetName() {
    return "CP" + std::to_string(GetACP());
}

}  // namespace mojitally::Platform
