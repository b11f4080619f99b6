#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mojitally::Platform::detail {

// What the system converter made of short inputs, for each character set asked about. The
// same short pieces come again and again in a text and in the text written back, and a trip
// through the converter costs far more than a look-up. A fixed table, overwritten where two
// inputs meet, that allocates nothing once made; only outputs of up to `MaxOutput` units are
// kept, each with a small number of the caller's (`extra`). `Use` tells the tables of different
// conversions apart.
template <typename Use, typename Output, size_t MaxOutput>
class KeptConversions {
  public:
    struct Kept {
        std::basic_string_view<Output> output;
        size_t extra;
    };

    // The key of an input of up to 7 bytes or 3 UTF-16 units: a leading 1 keeps "\0" apart
    // from "\0\0", and no key is 0.
    template <typename Input>
    static std::optional<uint64_t> KeyOf(std::basic_string_view<Input> input) {
        constexpr size_t Bits = sizeof(Input) * 8;
        if (input.size() * Bits >= 64) return std::nullopt;
        uint64_t key = 1;
        for (Input unit : input) key = key << Bits | static_cast<std::make_unsigned_t<Input>>(unit);
        return key;
    }

    // The table of this thread for `charset`. A program uses one or two character sets, so the
    // tables of a few are kept; the oldest goes when another comes.
    static KeptConversions& For(const std::string& charset) {
        constexpr size_t MaxCharsets = 4;
#ifdef _WIN32
        // MinGW-w64's emulated thread-local storage is freed when a detached thread ends, before
        // the destructors of its variables run, which then read freed memory and crash (the
        // settings are saved on such a thread). On Windows a thread's tables are never freed:
        // one set for each thread that converts text.
        thread_local auto& tables = *new std::vector<std::unique_ptr<KeptConversions>>;
#else
        thread_local std::vector<std::unique_ptr<KeptConversions>> tables;
#endif
        for (const auto& table : tables) {
            if (table->charset_ == charset) return *table;
        }
        if (tables.size() == MaxCharsets) tables.erase(tables.begin());
        tables.push_back(std::make_unique<KeptConversions>());
        tables.back()->charset_ = charset;
        return *tables.back();
    }

    std::optional<Kept> Find(uint64_t key) const {
        const Slot& slot = SlotOf(key);
        if (slot.key != key) return std::nullopt;
        return Kept{{slot.output.data(), slot.size}, slot.extra};
    }

    void Keep(uint64_t key, std::basic_string_view<Output> output, size_t extra) {
        if (output.size() > MaxOutput) return;
        Slot& slot = SlotOf(key);
        slot = {key, extra, output.size(), {}};
        std::ranges::copy(output, slot.output.begin());
    }

  private:
    static constexpr int SlotBits = 10;
    struct Slot {
        uint64_t key = 0;
        size_t extra = 0;
        size_t size = 0;
        std::array<Output, MaxOutput> output{};
    };

    Slot& SlotOf(uint64_t key) {
        return slots_[(key * 0x9E3779B97F4A7C15u) >> (64 - SlotBits)];
    }
    const Slot& SlotOf(uint64_t key) const {
        return slots_[(key * 0x9E3779B97F4A7C15u) >> (64 - SlotBits)];
    }

    std::string charset_;
    std::array<Slot, size_t{1} << SlotBits> slots_{};
};

}  // namespace mojitally::Platform::detail
