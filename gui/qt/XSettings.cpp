#include "gui/qt/XSettings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "gui/qt/X11Properties.h"

namespace mojitally::Gui {
namespace {

enum class SettingType : uint8_t { Integer = 0, String = 1, Colour = 2 };

// Reads the settings' fields in the byte order their first byte names, and fails, for good,
// at the first read past their end.
class SettingsReader {
  public:
    explicit SettingsReader(std::span<const uint8_t> bytes)
        : bytes_(bytes), mostSignificantFirst_(!bytes.empty() && bytes[0] == 1) {}

    bool Ok() const { return ok_; }
    void Skip(size_t count) {
        if (count > bytes_.size() - at_) ok_ = false;
        if (ok_) at_ += count;
    }
    // Fields are padded to a multiple of 4 bytes.
    void SkipPadded(size_t count) { Skip(count + (4 - count % 4) % 4); }
    uint32_t Unsigned(size_t size) {
        const size_t start = at_;
        Skip(size);
        if (!ok_) return 0;
        uint32_t value = 0;
        for (size_t i = 0; i < size; ++i) {
            const size_t byte = mostSignificantFirst_ ? i : size - 1 - i;
            value = value << 8 | bytes_[start + byte];
        }
        return value;
    }
    std::string_view Text(size_t size) {
        const size_t start = at_;
        SkipPadded(size);
        if (!ok_) return {};
        return {reinterpret_cast<const char*>(bytes_.data() + start), size};
    }

  private:
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
    bool mostSignificantFirst_;
    bool ok_ = true;
};

// Skips the value of a setting that is not the one looked for.
void SkipValue(SettingsReader& reader, SettingType type) {
    switch (type) {
        case SettingType::Integer:
            reader.Skip(4);
            break;
        case SettingType::String:
            reader.SkipPadded(reader.Unsigned(4));
            break;
        case SettingType::Colour:
            reader.Skip(8);
            break;
        default:
            // A type nobody defined leaves the rest unreadable.
            reader.Skip(SIZE_MAX);
    }
}

}  // namespace

// The byte order and 3 bytes of padding, the serial, the count of settings; then each setting:
// its type, a byte of padding, its name's length (16 bits) and its name, padded, the serial of
// its last change and its value.
std::optional<int32_t> XSettingsInteger(std::span<const uint8_t> settings, std::string_view name) {
    SettingsReader reader(settings);
    reader.Skip(8);
    for (uint32_t count = reader.Unsigned(4); reader.Ok() && count > 0; --count) {
        const auto type = SettingType(reader.Unsigned(1));
        reader.Skip(1);
        const std::string_view settingName = reader.Text(reader.Unsigned(2));
        reader.Skip(4);
        if (reader.Ok() && type == SettingType::Integer && settingName == name) {
            const auto value = int32_t(reader.Unsigned(4));
            if (reader.Ok()) return value;
        }
        SkipValue(reader, type);
    }
    return std::nullopt;
}

std::optional<int32_t> DesktopXSettingsInteger(std::string_view name) {
    const std::optional<X11Server> x = ApplicationX11Server();
    if (!x) return std::nullopt;
    const xcb_window_t manager = SelectionOwner(*x, "_XSETTINGS_S" + std::to_string(x->Screen));
    if (!manager) return std::nullopt;
    const std::vector<uint8_t> settings = PropertyBytes(*x, manager, "_XSETTINGS_SETTINGS");
    return XSettingsInteger(settings, name);
}

}  // namespace mojitally::Gui
