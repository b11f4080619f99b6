#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <stdexcept>

#include "platform/text/AnsiCodePage.h"
#include "platform/text/CharsetCodec.h"
#include "platform/text/Utf.h"

namespace Platform {
namespace detail {
namespace {

class Converter {
  public:
    Converter(const std::string& to, const std::string& from)
        : cd_(iconv_open(to.c_str(), from.c_str())) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open's own failure value.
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
            int error = errno;
            out.append(buffer, dst - buffer);
            in.remove_prefix(in.size() - srcLeft);
            if (rc == static_cast<size_t>(-1) && error != E2BIG) {
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
                return false;
            }
        }
        return true;
    }

    // Back to the initial state, whatever was converted.
    void Reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

    // Writes what returns a stateful character set such as ISO-2022-JP to its initial state.
    void Finish(std::string& out) {
        char buffer[16];
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
        out.append(buffer, dst - buffer);
    }

  private:
    iconv_t cd_;
};

void AppendFromUtf16Le(const std::string& bytes, std::u16string& text) {
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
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

}  // namespace

struct CharsetCodec::State {
    explicit State(const std::string& name)
        : charset(name), decoder("UTF-16LE", name), encoder(name, "UTF-16LE") {}
    std::string charset;
    Converter decoder;
    Converter encoder;
};

namespace {

// Opening a converter costs more than most conversions, and a line with a flaw is decoded
// sequence by sequence, each through a codec of its own; the last codec closed is kept for the
// next one. Both converters are back in their initial state when a codec is done.
thread_local std::unique_ptr<CharsetCodec::State> spareState;

}  // namespace

CharsetCodec::CharsetCodec(const std::string& charset)
    : state_(spareState && spareState->charset == charset ? std::move(spareState)
                                                          : std::make_unique<State>(charset)) {}

CharsetCodec::~CharsetCodec() {
    state_->decoder.Reset();
    state_->encoder.Reset();
    spareState = std::move(state_);
}

size_t CharsetCodec::DecodeValidPrefix(std::string_view bytes, std::u16string& out) {
    std::string_view rest = bytes;
    std::string utf16;
    state_->decoder.Convert(rest, utf16);
    AppendFromUtf16Le(utf16, out);
    return bytes.size() - rest.size();
}

void CharsetCodec::EncodeReplacing(std::u16string_view text, std::string& out) {
    std::string utf16 = ToUtf16Le(text);
    std::string_view in = utf16;
    while (!state_->encoder.Convert(in, out)) {
        out.push_back('?');
        bool pair = in.size() >= 4 &&
                    IsHighSurrogate(static_cast<char16_t>(static_cast<unsigned char>(in[0]) |
                                                          static_cast<unsigned char>(in[1]) << 8));
        in.remove_prefix(std::min<size_t>(in.size(), pair ? 4 : 2));
    }
    // A stateful character set goes back to its initial state before a raw byte and at the end.
    state_->encoder.Finish(out);
}

}  // namespace detail

std::string AnsiCharsetName() {
    return nl_langinfo(CODESET);
}

}  // namespace Platform
