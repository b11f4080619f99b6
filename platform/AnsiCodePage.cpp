/*
 * Converts between UTF-16 and the locale's or a named character set with iconv, passing UTF-16
 * through as little-endian byte strings. Decoding turns each byte that iconv cannot convert into
 * an EscapedByte character and then goes on with the next byte. Encoding writes such characters
 * back as raw bytes, so those bytes survive a round trip, and it writes '?' for a character the
 * set lacks. Converter owns one iconv descriptor: Convert stops at a bad sequence and resets the
 * shift state, and Finish writes the bytes that return to the initial state.
 */
#include "platform/AnsiCodePage.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace Platform {
namespace {

class Converter {
  public:
    Converter(const std::string& to, const std::string& from)
        : cd_(iconv_open(to.c_str(), from.c_str())) {
        // iconv_open reports failure as (iconv_t)-1, not as null.
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error("Unsupported character set: " + from + " -> " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much of `in` as it can into `out`; returns false at a sequence it cannot
    // convert, leaving `in` at that sequence.
    bool Convert(std::string_view& in, std::string& out) {
        char buffer[4096];
        while (!in.empty()) {
            char* src = const_cast<char*>(in.data());
            size_t srcLeft = in.size();
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            // errno is saved at once, before the append can change it.
            int error = errno;
            out.append(buffer, dst - buffer);
            in.remove_prefix(in.size() - srcLeft);
            // E2BIG only means the 4096-byte buffer is full, so the loop goes on. Any other error
            // stops the conversion, and this includes a multibyte sequence cut off at the end of
            // the input.
            if (rc == static_cast<size_t>(-1) && error != E2BIG) {
                // Resets the shift state so that the next Convert call starts from the initial
                // state.
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
                return false;
            }
        }
        return true;
    }

    // Writes what returns a stateful character set such as ISO-2022-JP to its initial state.
    void Finish(std::string& out) {
        char buffer[16];
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        // With null input, iconv writes only the sequence that returns to the initial state.
        iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
        out.append(buffer, dst - buffer);
    }

  private:
    iconv_t cd_;
};

std::u16string FromUtf16Le(const std::string& bytes) {
    // iconv's UTF-16LE output always has an even length, so no byte is dropped here.
    std::u16string text(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                        static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    return text;
}

std::string ToUtf16Le(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

// Encodes a run of text that holds no escaped byte, replacing what the character set lacks.
void EncodeRun(Converter& converter, std::u16string_view run, std::string& out) {
    std::string utf16 = ToUtf16Le(run);
    std::string_view in = utf16;
    while (!converter.Convert(in, out)) {
        out.push_back('?');
        // A surrogate pair is skipped as 4 bytes, so a character such as U+1F600 (D83D DE00)
        // becomes one '?' and not two.
        bool pair = in.size() >= 4 && IsHighSurrogate(static_cast<unsigned char>(in[0]) |
                                                      static_cast<unsigned char>(in[1]) << 8);
        // The min keeps a short tail from being skipped past the end.
        in.remove_prefix(std::min<size_t>(in.size(), pair ? 4 : 2));
    }
}

}  // namespace

// The result depends on the LC_CTYPE locale the program has set; glibc names the plain C locale
// "ANSI_X3.4-1968".
std::string AnsiCharsetName() {
    return nl_langinfo(CODESET);
}

std::u16string DecodeCharset(std::string_view bytes, const std::string& charset) {
    Converter converter("UTF-16LE", charset);
    std::u16string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        std::string utf16;
        // Example: the UTF-8 bytes "A\xFF B" give "A", then Convert stops at 0xFF; 0xFF becomes an
        // escaped character, and the next round gives " B".
        bool complete = converter.Convert(bytes, utf16);
        text += FromUtf16Le(utf16);
        if (complete) break;
        text.push_back(EscapedByte(static_cast<unsigned char>(bytes.front())));
        bytes.remove_prefix(1);
    }
    return text;
}

std::string EncodeCharset(std::u16string_view text, const std::string& charset) {
    Converter converter(charset, "UTF-16LE");
    std::string bytes;
    bytes.reserve(text.size());
    size_t runStart = 0;
    // The loop runs one index past the end so that the last run is still encoded and finished.
    for (size_t i = 0; i <= text.size(); ++i) {
        bool escape =
            i < text.size() && IsEscapedByte(text[i]) && !(i > 0 && IsHighSurrogate(text[i - 1]));
        if (i < text.size() && !escape) continue;
        // Two escapes in a row give an empty run, which writes nothing.
        EncodeRun(converter, text.substr(runStart, i - runStart), bytes);
        // A stateful character set goes back to its initial state before a raw byte and at the end.
        converter.Finish(bytes);
        if (escape) bytes.push_back(static_cast<char>(text[i] & 0xFF));
        runStart = i + 1;
    }
    return bytes;
}

std::u16string AnsiToUtf16(std::string_view bytes) {
    return DecodeCharset(bytes, AnsiCharsetName());
}

std::string Utf16ToAnsi(std::u16string_view text) {
    return EncodeCharset(text, AnsiCharsetName());
}

}  // namespace Platform
