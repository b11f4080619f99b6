# The protections each system's packagers expect of a shipped program, for every target of the
# tree (the shipped program is built with its library and tests). MOJITALLY_HARDEN, which the
# presets that build what ships set through their hidden "hardened" preset, turns them on.
#
# Linux: what Debian's dpkg-buildflags gives a package built with hardening=+all: the strong
# stack protector, checked copies of the C library's functions (_FORTIFY_SOURCE, at the level
# Debian 13 chooses; Debian 12's C library and compilers have it), probes that keep the stack
# from jumping its guard page, code built for Intel CET (marked for shadow stacks, below), a
# position-independent executable, and relocations made read-only once resolved at start-up.
# Windows has what binutils gives every image (ASLR with high entropy, NX) and no stack
# protector: MinGW's libssp seeds its guard in a constructor through CryptAcquireContext, which
# loads the crypto provider and the libraries it imports before main, before the program can
# confine the search for libraries to the system folder, so they are looked for beside the
# program (scripts/test-wine-dll-planting.sh found them loaded from there).
option(MOJITALLY_HARDEN "Build with the platform's hardening flags (release and package builds)" OFF)
if(NOT MOJITALLY_HARDEN OR WIN32)
  return()
endif()

add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
  # Every object of ours carries both marks, but the linker keeps a mark only where every input
  # has it, and Debian 12's C library start files (Scrt1.o, crti.o, crtn.o) have neither. The
  # shadow-stack mark is true of them, plain calls and returns, and is set for the program; the
  # indirect-branch mark is not: the dynamic loader jumps to _start, and calls _init, through a
  # register, and neither begins with ENDBR64 there.
  add_compile_options(-fcf-protection)
  add_link_options(-Wl,-z,shstk)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  add_compile_options(-mbranch-protection=standard)
endif()

# The checked copies need the optimiser's knowledge of object sizes, so an unoptimised build has
# none (the C library warns there); under the sanitizers, which check every access themselves,
# they would hide the calls from the sanitizers' own interceptors. A compiler that defines a level
# of its own gives way to ours.
if(NOT MOJITALLY_SANITIZE AND NOT MOJITALLY_FUZZ)
  add_compile_options(
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_link_options(-Wl,-z,relro -Wl,-z,now)
