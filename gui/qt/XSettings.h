#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace mojitally::Gui {

// The integer setting `name` in `settings`, the bytes an XSETTINGS manager publishes in the
// property _XSETTINGS_SETTINGS of its window; none when it is not there, is not an integer, or the
// bytes end before it.
std::optional<int32_t> XSettingsInteger(std::span<const uint8_t> settings, std::string_view name);

// The integer setting `name` that the desktop's XSETTINGS manager (GNOME's settings daemon,
// xsettingsd) publishes for the X screen the program runs on; none without such a manager, and
// off X11.
std::optional<int32_t> DesktopXSettingsInteger(std::string_view name);

}  // namespace mojitally::Gui
