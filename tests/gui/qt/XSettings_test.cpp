/*
 * Builds XSETTINGS property bytes by hand and checks that XSettingsInteger either finds a named
 * integer in them or returns nothing. SettingsBytes appends settings in the chosen byte order and
 * rewrites the header's count after each one; Bytes can drop trailing bytes to make a truncated
 * property. The table pairs each built buffer with its expected result, covering both byte orders,
 * a negative value, a missing or near-miss name, a setting of another type, an unknown type ahead
 * of the target, and buffers that are cut short or claim too many settings.
 */
#include "gui/qt/XSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mojitally;

namespace {

// The bytes an XSETTINGS manager publishes, in the byte order it chooses.
class SettingsBytes {
  public:
    // The value is written as the header's first byte, and Put and WriteCount read it to choose
    // the byte order of every number after it.
    enum Order : uint8_t { LeastSignificantFirst = 0, MostSignificantFirst = 1 };

    // The header is 12 bytes: the order byte, three zero bytes, a 4-byte serial, then the count at
    // offsets 8 to 11, which WriteCount overwrites in place.
    explicit SettingsBytes(Order order) : order_(order) {
        bytes_ = {order, 0, 0, 0};
        Put(7, 4);  // serial
        Put(0, 4);  // count, set as settings are added
    }

    SettingsBytes& Integer(const std::string& name, int32_t value) {
        Head(0, name);
        Put(uint32_t(value), 4);
        return Count();
    }
    SettingsBytes& String(const std::string& name, const std::string& value) {
        Head(1, name);
        Put(uint32_t(value.size()), 4);
        Text(value);
        return Count();
    }
    SettingsBytes& Colour(const std::string& name) {
        Head(2, name);
        // Four 16-bit channels, so the value takes eight bytes.
        for (uint32_t channel : {0xFFFFu, 0x8000u, 0u, 0xFFFFu}) Put(channel, 2);
        return Count();
    }
    // A setting of a type nobody defined, with an integer's length.
    SettingsBytes& Unknown(const std::string& name) {
        Head(3, name);
        Put(0, 4);
        return Count();
    }
    // Says there are more settings than there are.
    SettingsBytes& Claim(uint32_t count) {
        count_ = count;
        WriteCount();
        return *this;
    }

    // Drops the last cut bytes, so cut must not exceed the size. With Integer last, cut 1 removes
    // one value byte, and cut 10 removes the 4-byte value, the 4-byte serial and the last 2 bytes
    // of the name.
    std::vector<uint8_t> Bytes(size_t cut = 0) const {
        return {bytes_.begin(), bytes_.end() - long(cut)};
    }

  private:
    // For example, 0x01020304 in 4 bytes goes out as 01 02 03 04 when most significant first, and
    // as 04 03 02 01 otherwise.
    void Put(uint32_t value, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            const size_t shift = order_ == MostSignificantFirst ? size - 1 - i : i;
            bytes_.push_back(uint8_t(value >> (8 * shift)));
        }
    }
    void Text(const std::string& text) {
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        // Pads to a multiple of four: "Adwaita" is 7 bytes, so one zero byte follows it, and the
        // 20-byte animations name gets none.
        bytes_.resize(bytes_.size() + (4 - text.size() % 4) % 4);
    }
    // Every setting opens with its type, a zero byte, a 2-byte name length, the padded name and a
    // 4-byte serial, and only then its value.
    void Head(uint8_t type, const std::string& name) {
        bytes_.push_back(type);
        bytes_.push_back(0);
        Put(uint32_t(name.size()), 2);
        Text(name);
        Put(42, 4);  // serial of the last change
    }
    SettingsBytes& Count() {
        ++count_;
        WriteCount();
        return *this;
    }
    void WriteCount() {
        for (size_t i = 0; i < 4; ++i) {
            const size_t shift = order_ == MostSignificantFirst ? 3 - i : i;
            bytes_[8 + i] = uint8_t(count_ >> (8 * shift));
        }
    }

    Order order_;
    uint32_t count_ = 0;
    std::vector<uint8_t> bytes_;
};

constexpr char Animations[] = "Gtk/EnableAnimations";

SettingsBytes Desktop(SettingsBytes::Order order) {
    SettingsBytes settings(order);
    settings.String("Net/ThemeName", "Adwaita").Colour("Gtk/Colour").Integer("Xft/DPI", 98304);
    return settings;
}

TEST(XSettings, FindsAnIntegerAmongSettingsOfEveryType) {
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        std::optional<int32_t> expected;
    } rows[] = {
        {"least significant byte first",
         Desktop(SettingsBytes::LeastSignificantFirst).Integer(Animations, 0).Bytes(), 0},
        {"most significant byte first",
         Desktop(SettingsBytes::MostSignificantFirst).Integer(Animations, 0x01020304).Bytes(),
         0x01020304},
        {"negative", Desktop(SettingsBytes::MostSignificantFirst).Integer(Animations, -2).Bytes(),
         -2},
        {"first of the settings",
         SettingsBytes(SettingsBytes::LeastSignificantFirst).Integer(Animations, 1).Bytes(), 1},
        {"not published", Desktop(SettingsBytes::LeastSignificantFirst).Bytes(), std::nullopt},
        {"a longer name it begins",
         Desktop(SettingsBytes::LeastSignificantFirst).Integer("Gtk/EnableAnimationsX", 0).Bytes(),
         std::nullopt},
        {"a string of that name",
         Desktop(SettingsBytes::LeastSignificantFirst).String(Animations, "0").Bytes(),
         std::nullopt},
        {"behind a setting of an unknown type",
         Desktop(SettingsBytes::LeastSignificantFirst)
             .Unknown("X/Y")
             .Integer(Animations, 0)
             .Bytes(),
         std::nullopt},
        {"the value cut short",
         Desktop(SettingsBytes::LeastSignificantFirst).Integer(Animations, 0).Bytes(1),
         std::nullopt},
        {"the name cut short",
         Desktop(SettingsBytes::LeastSignificantFirst).Integer(Animations, 0).Bytes(10),
         std::nullopt},
        {"more settings claimed than there are",
         Desktop(SettingsBytes::LeastSignificantFirst).Claim(100000).Bytes(), std::nullopt},
        {"no settings at all", {}, std::nullopt},
        {"the header cut short", {0, 0, 0, 0, 1}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Gui::XSettingsInteger(row.bytes, Animations), row.expected);
    }
}

}  // namespace
