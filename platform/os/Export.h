#pragma once

// MOJITALLY_API marks what the library offers to code built on it. A shared library exports
// these names alone, everything else staying hidden; a static one needs no mark. The build
// defines MOJITALLY_SHARED for the library and every consumer of a shared one, and
// MOJITALLY_BUILDING while compiling the library itself.
#if defined(MOJITALLY_SHARED) && defined(_WIN32)
#ifdef MOJITALLY_BUILDING
#define MOJITALLY_API __declspec(dllexport)
#else
#define MOJITALLY_API __declspec(dllimport)
#endif
#elif defined(MOJITALLY_SHARED)
#define MOJITALLY_API __attribute__((visibility("default")))
#else
#define MOJITALLY_API
#endif
