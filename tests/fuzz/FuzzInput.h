#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Reads typed values off the front of a fuzzer's input.
class FuzzInput {
  public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    template <typename T>
    T Take() {
        T value{};
        size_t n = std::min(sizeof(T), size_);
        std::memcpy(&value, data_, n);
        data_ += n;
        size_ -= n;
        return value;
    }

    bool Empty() const { return size_ == 0; }
    size_t Left() const { return size_; }

    // What is left, two bytes a code unit.
    std::u16string RestAsUtf16() {
        std::u16string text(size_ / 2, u'\0');
        std::memcpy(text.data(), data_, text.size() * 2);
        size_ = 0;
        return text;
    }

  private:
    const uint8_t* data_;
    size_t size_;
};
