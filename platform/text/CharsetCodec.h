#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace mojitally::Platform::detail {

// One character set's conversion to and from UTF-16, as the system provides it. The lossless
// escaping of bytes that do not decode is built on top of it, the same on every system.
class CharsetCodec {
  public:
    // Throws std::runtime_error when the system does not know the character set.
    explicit CharsetCodec(const std::string& charset);
    ~CharsetCodec();
    CharsetCodec(const CharsetCodec&) = delete;
    CharsetCodec& operator=(const CharsetCodec&) = delete;

    // Decodes the longest start of `bytes` that decodes and encodes back to the same bytes,
    // appends the text to `out` and returns how many bytes it took.
    size_t DecodeValidPrefix(std::string_view bytes, std::u16string& out);

    // Encodes `text`, writing "?" for each character the character set cannot hold, and ends in
    // the character set's initial state.
    void EncodeReplacing(std::u16string_view text, std::string& out);

    // What a system keeps open for the character set.
    struct State;

  private:
    std::unique_ptr<State> state_;
};

}  // namespace mojitally::Platform::detail
