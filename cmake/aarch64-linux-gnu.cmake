# Cross build for 64-bit ARM Linux with Debian's cross compiler. The target's C library and
# libstdc++ come with the compiler (/usr/aarch64-linux-gnu); X11 comes from Debian's arm64
# packages in the multiarch folders. ctest runs the programs under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Multiarch: the target's libraries sit beside the host's under /usr/lib/aarch64-linux-gnu, which
# CMAKE_LIBRARY_ARCHITECTURE picks; no program of the target is run at configure time.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# pkg-config, which some find modules ask first, must not answer with the host's libraries.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

find_program(MOJITALLY_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static)
if(MOJITALLY_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MOJITALLY_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
endif()
