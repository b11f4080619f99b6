#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/text/AnsiCodePage.h"
#include "platform/text/CharsetCodec.h"
#include "platform/text/Utf.h"

namespace mojitally::Platform {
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

    // Converts as much of `in` as it can, handing the output to `append(data, size)` piece by
    // piece; returns false at a sequence it cannot convert, leaving `in` at that sequence.
    template <typename Append>
    bool Convert(std::string_view& in, Append append) {
        char buffer[4096];
        while (!in.empty()) {
            char* src = const_cast<char*>(in.data());
            size_t srcLeft = in.size();
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            int error = errno;
            append(buffer, static_cast<size_t>(dst - buffer));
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

// The converters speak UTF-16LE, which is how char16_t lies in memory on the systems we build
// for, so text goes to and from them without a copy.
static_assert(std::endian::native == std::endian::little);

std::string_view BytesOf(std::u16string_view text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

char16_t UnitAt(std::string_view utf16, size_t index) {
    char16_t unit = 0;
    std::memcpy(&unit, utf16.data() + index * sizeof unit, sizeof unit);
    return unit;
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
// next one. Both converters are back in their initial state when a codec is done: the encoder
// ends every conversion in it.
thread_local std::unique_ptr<CharsetCodec::State> spareState;

}  // namespace

CharsetCodec::CharsetCodec(const std::string& charset)
    : state_(spareState && spareState->charset == charset ? std::move(spareState)
                                                          : std::make_unique<State>(charset)) {}

CharsetCodec::~CharsetCodec() {
    state_->decoder.Reset();
    spareState = std::move(state_);
}

size_t CharsetCodec::DecodeValidPrefix(std::string_view bytes, std::u16string& out) {
    std::string_view rest = bytes;
    state_->decoder.Convert(rest, [&out](const char* data, size_t size) {
        const size_t start = out.size();
        out.resize(start + size / sizeof(char16_t));
        std::memcpy(out.data() + start, data, size - size % sizeof(char16_t));
    });
    return bytes.size() - rest.size();
}

void CharsetCodec::EncodeReplacing(std::u16string_view text, std::string& out) {
    std::string_view in = BytesOf(text);
    auto append = [&out](const char* data, size_t size) { out.append(data, size); };
    while (!state_->encoder.Convert(in, append)) {
        out.push_back('?');
        // A surrogate pair goes as one character, a lone surrogate alone: the character after it
        // is kept.
        const size_t units = in.size() / sizeof(char16_t);
        const bool pair =
            units >= 2 && IsHighSurrogate(UnitAt(in, 0)) && IsLowSurrogate(UnitAt(in, 1));
        in.remove_prefix(std::min(in.size(), (pair ? 2 : 1) * sizeof(char16_t)));
    }
    // A stateful character set goes back to its initial state before a raw byte and at the end.
    state_->encoder.Finish(out);
}

}  // namespace detail

std::string AnsiCharsetName() {
    return nl_langinfo(CODESET);
}

}  // namespace mojitally::Platform
