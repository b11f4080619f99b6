#pragma once

// Windows loads a library it does not keep among its KnownDLLs from the first folder of its
// search that holds one of that name, and that search starts in the program's own folder: a
// library left beside the program in a downloads folder would run inside it. The program imports
// at start-up only what Windows keeps, and takes every other library through these, from the
// system folder alone.
namespace mojitally::Platform {

// From here on every load of a library, the system's own on the program's behalf included, looks
// in the system folder alone: never the program's folder, the current one or PATH. The first
// thing the program does.
void LoadLibrariesFromSystemFolderOnly();

using SystemProcedure = void (*)();

// The function `name` of `library`, loaded from the system folder alone. Throws
// std::runtime_error naming the library, or the function, that the system lacks.
SystemProcedure SystemLibraryFunction(const char* library, const char* name);

template <typename Function>
Function* SystemFunction(const char* library, const char* name) {
    return reinterpret_cast<Function*>(SystemLibraryFunction(library, name));
}

}  // namespace mojitally::Platform
