/*
 * Loads the DirectWrite and accessibility entry points once, through SystemFunction, and hands the
 * same table to every caller.
 */
#include "gui/win32/SystemFunctions.h"

#include "platform/os/SystemLibrary.h"

namespace mojitally::Gui {
namespace {

SystemFunctions Load() {
    using mojitally::Platform::SystemFunction;
    return {
        SystemFunction<decltype(::DWriteCreateFactory)>("dwrite.dll", "DWriteCreateFactory"),
        SystemFunction<decltype(::LresultFromObject)>("oleacc.dll", "LresultFromObject"),
        SystemFunction<decltype(::AccessibleObjectFromWindow)>("oleacc.dll",
                                                               "AccessibleObjectFromWindow"),
    };
}

}  // namespace

const SystemFunctions& System() {
    // A function-local static is built once. If Load throws, it is not initialised, and the next
    // call tries again.
    static const SystemFunctions functions = Load();
    return functions;
}

}  // namespace mojitally::Gui
