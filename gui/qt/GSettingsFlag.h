#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace mojitally::Gui {

// A boolean key of GSettings, the store of GNOME's settings (dconf on a desktop), read through
// GIO, which the first one loads. Without GIO or the schema installed, or with a key of another
// type, it holds no value. `changed`
// runs when the key changes, from the GLib main context, which Qt's message loop on Linux runs.
class GSettingsFlag {
  public:
    GSettingsFlag(const char* schema, const char* key, std::function<void()> changed);
    ~GSettingsFlag();
    GSettingsFlag(const GSettingsFlag&) = delete;
    GSettingsFlag& operator=(const GSettingsFlag&) = delete;

    std::optional<bool> Value() const;

  private:
    struct Settings;
    std::unique_ptr<Settings> settings_;
};

}  // namespace mojitally::Gui
