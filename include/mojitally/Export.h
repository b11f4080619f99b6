#pragma once

// MOJITALLY_API marks what the library offers to code built on it. A shared library exports
// these names alone, everything else staying hidden, and on Windows its users import them; a
// static library and its users (MOJITALLY_STATIC, which its CMake target and pkg-config's
// --static flags define) need no mark. MOJITALLY_BUILDING is defined while the library itself
// is compiled.
#if defined(MOJITALLY_STATIC)
#define MOJITALLY_API
#elif defined(_WIN32) && defined(MOJITALLY_BUILDING)
#define MOJITALLY_API __declspec(dllexport)
#elif defined(_WIN32)
#define MOJITALLY_API __declspec(dllimport)
#else
#define MOJITALLY_API __attribute__((visibility("default")))
#endif
