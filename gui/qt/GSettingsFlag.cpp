/*
 * Reads one boolean GSettings key through a GIO loaded at run time, and calls back when that key
 * changes. The constructor creates the settings object only after checking that the schema is
 * installed and that the key is boolean. Without GIO, or when that check fails, there are no
 * Settings and Value gives nullopt. Settings sits at a stable heap address that serves as the
 * signal handler's data.
 */
#include "gui/qt/GSettingsFlag.h"

#include <string>
#include <utility>

#include "gui/qt/GioLibrary.h"

namespace mojitally::Gui {
namespace {

// g_settings_new aborts the program for a schema that is not installed, and reading a key as a
// boolean fails for any other type: both are checked first.
bool HasBooleanKey(const GioLibrary& gio, const char* schemaId, const char* key) {
    GSettingsSchemaSource* source = gio.SchemaSourceGetDefault();
    if (!source) return false;
    // Passing TRUE makes the lookup search the parent sources as well.
    GSettingsSchema* schema = gio.SchemaSourceLookup(source, schemaId, TRUE);
    if (!schema) return false;
    bool boolean = false;
    if (gio.SchemaHasKey(schema, key)) {
        GSettingsSchemaKey* found = gio.SchemaGetKey(schema, key);
        boolean =
            gio.VariantTypeEqual(gio.SchemaKeyGetValueType(found), G_VARIANT_TYPE_BOOLEAN) != FALSE;
        gio.SchemaKeyUnref(found);
    }
    // The reference the lookup returned is released once the key's type has been read.
    gio.SchemaUnref(schema);
    return boolean;
}

}  // namespace

struct GSettingsFlag::Settings {
    const GioLibrary* Gio = nullptr;
    GSettings* Object = nullptr;
    std::string Key;
    std::function<void()> Changed;

    static void OnChanged(GSettings*, const char*, gpointer self) {
        static_cast<Settings*>(self)->Changed();
    }
};

GSettingsFlag::GSettingsFlag(const char* schema, const char* key, std::function<void()> changed) {
    const GioLibrary* gio = Gio();
    if (!gio || !HasBooleanKey(*gio, schema, key)) return;
    settings_ = std::make_unique<Settings>();
    settings_->Gio = gio;
    settings_->Object = gio->SettingsNew(schema);
    settings_->Key = key;
    settings_->Changed = std::move(changed);
    // The detailed signal name limits the handler to changes of this one key. Settings is the
    // handler's data, which lets the static OnChanged reach Changed.
    gio->SignalConnectData(settings_->Object, ("changed::" + settings_->Key).c_str(),
                           G_CALLBACK(&Settings::OnChanged), settings_.get(), nullptr,
                           GConnectFlags(0));
}

// GIO may hold the object a while longer: the handler goes first.
GSettingsFlag::~GSettingsFlag() {
    if (!settings_) return;
    // Matching by data removes only the handler connected with this Settings, and does so before
    // its reference to the object is dropped.
    settings_->Gio->SignalHandlersDisconnectMatched(settings_->Object, G_SIGNAL_MATCH_DATA, 0, 0,
                                                    nullptr, nullptr, settings_.get());
    settings_->Gio->ObjectUnref(settings_->Object);
}

std::optional<bool> GSettingsFlag::Value() const {
    if (!settings_) return std::nullopt;
    return settings_->Gio->SettingsGetBoolean(settings_->Object, settings_->Key.c_str()) != FALSE;
}

}  // namespace mojitally::Gui
