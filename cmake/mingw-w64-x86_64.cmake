# Cross build for 64-bit Windows with Debian's MinGW-w64. The posix thread variant of the
# compiler gives std::thread; everything, programs and the library's DLL alike, is linked with the
# compiler's runtime built in, so that they run under Wine or on Windows without its DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Windows' libraries and packages are searched for only under the roots, which a project's own
# roots join rather than replace. Each prefix the project names in CMAKE_PREFIX_PATH is a root as
# well, so that an installed package of Windows libraries is found there as on Linux.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CMAKE_PREFIX_PATH})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

# ctest runs the programs under Wine; the caller chooses the prefix through WINEPREFIX.
find_program(MOJITALLY_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(MOJITALLY_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MOJITALLY_WINE64})
endif()
