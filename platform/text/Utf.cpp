#include "platform/text/Utf.h"

#include <cstdint>

namespace Platform {
namespace {

struct Utf8Lead {
    size_t length;     // bytes in the sequence, 0 when the byte cannot start one
    uint32_t bits;     // payload bits of the lead byte
    uint32_t minimum;  // smallest code point that needs this length
};

Utf8Lead ClassifyLead(unsigned char b) {
    if (b < 0x80) return {1, b, 0};
    if ((b & 0xE0) == 0xC0) return {2, b & 0x1Fu, 0x80};
    if ((b & 0xF0) == 0xE0) return {3, b & 0x0Fu, 0x800};
    if ((b & 0xF8) == 0xF0) return {4, b & 0x07u, 0x10000};
    return {0, 0, 0};
}

}  // namespace

char16_t* PutUtf16(char32_t c, char16_t* out) {
    if (c < 0x10000) {
        *out++ = static_cast<char16_t>(c);
        return out;
    }
    c -= 0x10000;
    *out++ = static_cast<char16_t>(0xD800 + (c >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    return out;
}

void AppendUtf16(std::u16string& text, char32_t c) {
    char16_t units[2];
    text.append(units, PutUtf16(c, units));
}

char* PutUtf8(char32_t c, char* out) {
    auto put = [&out](uint32_t byte) { *out++ = static_cast<char>(byte); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
    return out;
}

Utf8Sequence Utf8SequenceAt(std::string_view bytes) {
    if (bytes.empty()) return {};
    const Utf8Lead lead = ClassifyLead(static_cast<unsigned char>(bytes[0]));
    if (lead.length == 0 || bytes.size() < lead.length) return {};
    uint32_t cp = lead.bits;
    for (size_t k = 1; k < lead.length; ++k) {
        const auto c = static_cast<unsigned char>(bytes[k]);
        if ((c & 0xC0) != 0x80) return {};
        cp = (cp << 6) | (c & 0x3Fu);
    }
    if (cp < lead.minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
    return {cp, lead.length};
}

std::optional<std::u16string> DecodeUtf8(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const Utf8Sequence sequence = Utf8SequenceAt(bytes);
        if (sequence.length == 0) return std::nullopt;
        AppendUtf16(out, sequence.codePoint);
        bytes.remove_prefix(sequence.length);
    }
    return out;
}

std::string EncodeUtf8(std::u16string_view text) {
    // No unit takes more than 3 bytes: a surrogate pair takes 4 for its 2.
    std::string out(text.size() * 3, '\0');
    char* end = out.data();
    for (size_t i = 0; i < text.size(); i += CodePointLengthAt(text, i)) {
        char32_t cp = CodePointAt(text, i);
        end = PutUtf8(cp >= 0xD800 && cp <= 0xDFFF ? 0xFFFD : cp, end);
    }
    out.resize(static_cast<size_t>(end - out.data()));
    return out;
}

}  // namespace Platform
