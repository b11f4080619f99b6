#pragma once

#include <gio/gio.h>

namespace mojitally::Gui {

// The functions of GIO and GObject that reading GSettings takes, from libgio loaded when first
// asked for: the program needs it only where the settings portal does not answer, and loaded at
// start it (with GObject, its modules and GSettings' backend) cost every start memory and time.
struct GioLibrary {
    decltype(&g_settings_schema_source_get_default) SchemaSourceGetDefault;
    decltype(&g_settings_schema_source_lookup) SchemaSourceLookup;
    decltype(&g_settings_schema_has_key) SchemaHasKey;
    decltype(&g_settings_schema_get_key) SchemaGetKey;
    decltype(&g_settings_schema_key_get_value_type) SchemaKeyGetValueType;
    decltype(&g_settings_schema_key_unref) SchemaKeyUnref;
    decltype(&g_settings_schema_unref) SchemaUnref;
    decltype(&g_variant_type_equal) VariantTypeEqual;
    decltype(&g_settings_new) SettingsNew;
    decltype(&g_settings_get_boolean) SettingsGetBoolean;
    decltype(&g_signal_connect_data) SignalConnectData;
    decltype(&g_signal_handlers_disconnect_matched) SignalHandlersDisconnectMatched;
    decltype(&g_object_unref) ObjectUnref;
};

// GIO, loaded on the first call and kept; nullptr when the system has no libgio or it lacks a
// function.
const GioLibrary* Gio();

}  // namespace mojitally::Gui
