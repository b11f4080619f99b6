/*
 * Loads libgio at run time and fills a table of function pointers from it. Gio() keeps the result
 * in a function-local static, so the load runs on the first call only. A missing library or any
 * missing function leaves nullptr for that call and every later one; the program then goes without
 * GSettings rather than failing to start.
 */
#include "gui/qt/GioLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace mojitally::Gui {
namespace {

// dlsym on the library's handle finds GObject's functions too, through libgio's dependencies.
template <class Function>
bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<GioLibrary> Load() {
    // Never unloaded: GObject's types stay registered for the life of the process.
    void* library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    // Value-initialised, so every pointer starts null. The chain of && stops at the first name not
    // found, and the whole table is then dropped.
    GioLibrary gio{};
    const bool all =
        Resolve(library, "g_settings_schema_source_get_default", gio.SchemaSourceGetDefault) &&
        Resolve(library, "g_settings_schema_source_lookup", gio.SchemaSourceLookup) &&
        Resolve(library, "g_settings_schema_has_key", gio.SchemaHasKey) &&
        Resolve(library, "g_settings_schema_get_key", gio.SchemaGetKey) &&
        Resolve(library, "g_settings_schema_key_get_value_type", gio.SchemaKeyGetValueType) &&
        Resolve(library, "g_settings_schema_key_unref", gio.SchemaKeyUnref) &&
        Resolve(library, "g_settings_schema_unref", gio.SchemaUnref) &&
        Resolve(library, "g_variant_type_equal", gio.VariantTypeEqual) &&
        Resolve(library, "g_settings_new", gio.SettingsNew) &&
        Resolve(library, "g_settings_get_boolean", gio.SettingsGetBoolean) &&
        Resolve(library, "g_signal_connect_data", gio.SignalConnectData) &&
        Resolve(library, "g_signal_handlers_disconnect_matched",
                gio.SignalHandlersDisconnectMatched) &&
        Resolve(library, "g_object_unref", gio.ObjectUnref);
    if (!all) return std::nullopt;
    return gio;
}

}  // namespace

const GioLibrary* Gio() {
    // C++ initialises a function-local static once, even with several threads calling. A failed
    // load is kept too, so later calls never retry dlopen.
    static const std::optional<GioLibrary> gio = Load();
    return gio ? &*gio : nullptr;
}

}  // namespace mojitally::Gui
