#include "gui/qt/GSettingsFlag.h"

#include <gio/gio.h>

#include <string>
#include <utility>

namespace mojitally::Gui {
namespace {

// g_settings_new aborts the program for a schema that is not installed, and reading a key as a
// boolean fails for any other type: both are checked first.
bool HasBooleanKey(const char* schemaId, const char* key) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) return false;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
    if (!schema) return false;
    bool boolean = false;
    if (g_settings_schema_has_key(schema, key)) {
        GSettingsSchemaKey* found = g_settings_schema_get_key(schema, key);
        boolean = g_variant_type_equal(g_settings_schema_key_get_value_type(found),
                                       G_VARIANT_TYPE_BOOLEAN);
        g_settings_schema_key_unref(found);
    }
    g_settings_schema_unref(schema);
    return boolean;
}

}  // namespace

struct GSettingsFlag::Settings {
    GSettings* Object = nullptr;
    std::string Key;
    std::function<void()> Changed;

    static void OnChanged(GSettings*, const char*, gpointer self) {
        static_cast<Settings*>(self)->Changed();
    }
};

GSettingsFlag::GSettingsFlag(const char* schema, const char* key, std::function<void()> changed) {
    if (!HasBooleanKey(schema, key)) return;
    settings_ = std::make_unique<Settings>();
    settings_->Object = g_settings_new(schema);
    settings_->Key = key;
    settings_->Changed = std::move(changed);
    g_signal_connect(settings_->Object, ("changed::" + settings_->Key).c_str(),
                     G_CALLBACK(&Settings::OnChanged), settings_.get());
}

// GIO may hold the object a while longer: the handler goes first.
GSettingsFlag::~GSettingsFlag() {
    if (!settings_) return;
    g_signal_handlers_disconnect_by_data(settings_->Object, settings_.get());
    g_object_unref(settings_->Object);
}

std::optional<bool> GSettingsFlag::Value() const {
    if (!settings_) return std::nullopt;
    return g_settings_get_boolean(settings_->Object, settings_->Key.c_str()) != FALSE;
}

}  // namespace mojitally::Gui
