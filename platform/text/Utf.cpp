/*
 * Converts between UTF-8 and UTF-16, with fast paths for the common cases. The strict pair,
 * AppendStrictUtf16 and AppendStrictUtf8, size the output for the worst case and write through a
 * raw pointer. They then shrink the output to what was written, or restore its old length and
 * return the offset of the first bad input. ToUtf8 and ToUtf16 turn that offset into an
 * EncodingError. ASCII goes eight bytes or four units at a time and three-byte sequences go
 * through ThreeByteUnit. Everything else goes through Utf8SequenceAt, which rejects overlong
 * forms, surrogates and code points above U+10FFFF. EncodeUtf8 is the lenient encoder.
 */
#include "platform/text/Utf.h"

#include <cstdint>
#include <cstring>

#include <mojitally/Utf8.h>

namespace mojitally::Platform {
namespace {

struct Utf8Lead {
    size_t length;     // bytes in the sequence, 0 when the byte cannot start one
    uint32_t bits;     // payload bits of the lead byte
    uint32_t minimum;  // smallest code point that needs this length
};

Utf8Lead ClassifyLead(unsigned char b) {
    // Continuation bytes 0x80 to 0xBF and bytes from 0xF8 up fall through to length 0.
    if (b < 0x80) return {1, b, 0};
    // 0xC0 and 0xC1 still get length 2, because the minimum of 0x80 rejects the overlong forms
    // they alone can start: C0 80 builds 0.
    if ((b & 0xE0) == 0xC0) return {2, b & 0x1Fu, 0x80};
    if ((b & 0xF0) == 0xE0) return {3, b & 0x0Fu, 0x800};
    if ((b & 0xF8) == 0xF0) return {4, b & 0x07u, 0x10000};
    return {0, 0, 0};
}

// Eight bytes below 0x80, read as one word: text mostly in ASCII goes eight at a time.
bool AsciiWord(const unsigned char* bytes) {
    uint64_t word;
    // memcpy loads a word that may be unaligned without undefined behaviour; the caller checks
    // that eight bytes remain.
    std::memcpy(&word, bytes, sizeof word);
    // Each mask byte holds the top bit of one byte, so any byte from 0x80 up makes the result
    // nonzero, whatever the byte order of the load.
    return (word & 0x8080808080808080u) == 0;
}

// Four UTF-16 units below 0x80.
bool AsciiUnits(const char16_t* units) {
    uint64_t word;
    std::memcpy(&word, units, sizeof word);
    // Bits 7 to 15 of each 16-bit unit are tested, so the word passes only when every unit is
    // below 0x80.
    return (word & 0xFF80FF80FF80FF80u) == 0;
}

// A three-byte sequence, the form of all Japanese letters, decoded without the general path's
// table; 0 where it is anything else.
char16_t ThreeByteUnit(const unsigned char* bytes) {
    const unsigned lead = bytes[0];
    const unsigned second = bytes[1];
    const unsigned third = bytes[2];
    if ((lead & 0xF0) != 0xE0 || (second & 0xC0) != 0x80 || (third & 0xC0) != 0x80) return 0;
    const unsigned unit = (lead & 0x0Fu) << 12 | (second & 0x3Fu) << 6 | (third & 0x3Fu);
    // Overlong forms decode below 0x800 and surrogates land in D800 to DFFF. Both return 0, which
    // no valid three-byte sequence yields, so the caller falls back to Utf8SequenceAt and that
    // rejects them.
    if (unit < 0x800 || (unit >= 0xD800 && unit <= 0xDFFF)) return 0;
    return static_cast<char16_t>(unit);
}

}  // namespace

char16_t* PutUtf16(char32_t c, char16_t* out) {
    if (c < 0x10000) {
        *out++ = static_cast<char16_t>(c);
        return out;
    }
    // Example: U+1F600 less 0x10000 is 0xF600, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 =
    // 0xDE00.
    c -= 0x10000;
    *out++ = static_cast<char16_t>(0xD800 + (c >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    return out;
}

void AppendUtf16(std::u16string& text, char32_t c) {
    char16_t units[2];
    // Two units are enough, since PutUtf16 writes at most two.
    text.append(units, PutUtf16(c, units));
}

char* PutUtf8(char32_t c, char* out) {
    auto put = [&out](uint32_t byte) { *out++ = static_cast<char>(byte); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        // Example: U+00E9 gives 0xC0 | 3 = 0xC3 and then 0x80 | 0x29 = 0xA9.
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
    // A sequence cut off by the end of the input is rejected before any continuation byte is read.
    if (lead.length == 0 || bytes.size() < lead.length) return {};
    uint32_t cp = lead.bits;
    for (size_t k = 1; k < lead.length; ++k) {
        const auto c = static_cast<unsigned char>(bytes[k]);
        if ((c & 0xC0) != 0x80) return {};
        cp = (cp << 6) | (c & 0x3Fu);
    }
    // Example: E0 80 80 builds 0, below the minimum 0x800, and fails as overlong; ED A0 80 builds
    // 0xD800 and fails as a surrogate.
    if (cp < lead.minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
    return {cp, lead.length};
}

size_t AppendStrictUtf16(std::string_view bytes, std::u16string& out) {
    const size_t kept = out.size();
    // No sequence gives more units than it has bytes.
    out.resize(kept + bytes.size());
    char16_t* to = out.data() + kept;
    const auto* from = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const begin = from;
    const auto* const end = from + bytes.size();
    while (from != end) {
        // The length test comes first so AsciiWord never reads past the end.
        if (end - from >= 8 && AsciiWord(from)) {
            for (int k = 0; k < 8; ++k) *to++ = from[k];
            from += 8;
        } else if (*from < 0x80) {
            *to++ = *from++;
        } else if (char16_t unit = end - from >= 3 ? ThreeByteUnit(from) : 0; unit != 0) {
            *to++ = unit;
            from += 3;
        } else {
            const size_t at = static_cast<size_t>(from - begin);
            const Utf8Sequence sequence = Utf8SequenceAt(bytes.substr(at));
            if (sequence.length == 0) {
                // Dropping the partial output keeps the promise that a failure leaves out as it
                // was.
                out.resize(kept);
                // The offset is of the bad sequence's first byte, counted from the start of bytes
                // rather than of out.
                return at;
            }
            to = PutUtf16(sequence.codePoint, to);
            from += sequence.length;
        }
    }
    // to never passes the end of the worst-case buffer, so this only shrinks it.
    out.resize(static_cast<size_t>(to - out.data()));
    return AllValid;
}

size_t AppendStrictUtf8(std::u16string_view text, std::string& out) {
    const size_t kept = out.size();
    // No unit takes more than 3 bytes: a surrogate pair takes 4 for its 2.
    out.resize(kept + text.size() * 3);
    char* to = out.data() + kept;
    for (size_t i = 0; i < text.size();) {
        if (text.size() - i >= 4 && AsciiUnits(text.data() + i)) {
            for (int k = 0; k < 4; ++k) *to++ = static_cast<char>(text[i + k]);
            i += 4;
            continue;
        }
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A low surrogate, or a high one with no low after it, fails at its own unit index.
            if (CodePointLengthAt(text, i) == 1) {
                out.resize(kept);
                return i;
            }
            to = PutUtf8(CodePointAt(text, i), to);
            // A pair is written from its combined code point: four bytes for two units.
            i += 2;
        } else {
            to = PutUtf8(unit, to);
            ++i;
        }
    }
    out.resize(static_cast<size_t>(to - out.data()));
    return AllValid;
}

std::optional<std::u16string> DecodeUtf8(std::string_view bytes) {
    std::u16string out;
    if (AppendStrictUtf16(bytes, out) != AllValid) return std::nullopt;
    return out;
}

std::string EncodeUtf8(std::u16string_view text) {
    // No unit takes more than 3 bytes: a surrogate pair takes 4 for its 2.
    std::string out(text.size() * 3, '\0');
    char* end = out.data();
    // Stepping by CodePointLengthAt moves two units over a pair and one over anything else, lone
    // surrogates included.
    for (size_t i = 0; i < text.size(); i += CodePointLengthAt(text, i)) {
        char32_t cp = CodePointAt(text, i);
        // CodePointAt returns a lone surrogate as itself, and PutUtf8 must not get one, so it
        // becomes U+FFFD.
        end = PutUtf8(cp >= 0xD800 && cp <= 0xDFFF ? 0xFFFD : cp, end);
    }
    out.resize(static_cast<size_t>(end - out.data()));
    return out;
}

}  // namespace mojitally::Platform

namespace mojitally {

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    // On failure out stays empty, and the error carries the unit index of the lone surrogate.
    if (const size_t at = Platform::AppendStrictUtf8(text, out); at != Platform::AllValid) {
        throw EncodingError(at);
    }
    return out;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    // Here the error carries a byte offset into the UTF-8 input.
    if (const size_t at = Platform::AppendStrictUtf16(text, out); at != Platform::AllValid) {
        throw EncodingError(at);
    }
    return out;
}

}  // namespace mojitally
