# Installs Mojitally::lib the way other projects find it: the public headers under
# include/mojitally (users put <prefix>/include on their include path and write
# <mojitally/Unit_Str.h>), the library, a CMake package with its version file and a pkg-config
# file. A shared and a static build install into one prefix side by side: each brings its own
# targets file (Mojitally::lib, Mojitally::lib_static), and the files they share come out the
# same from both. Every path in them is relative to the prefix, so the installed tree works
# wherever it is moved.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Mojitally)
get_target_property(library_type mojitally_lib TYPE)
if(library_type STREQUAL "STATIC_LIBRARY")
  set(build_kind static)
else()
  set(build_kind shared)
endif()
install(TARGETS mojitally_lib EXPORT MojitallyTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev)
install(EXPORT MojitallyTargets NAMESPACE Mojitally:: DESTINATION ${package_dir}
  FILE MojitallyTargets-${build_kind}.cmake COMPONENT dev)

# A static library brings its system libraries to its users; a shared one has linked them.
set(uses_x11 OFF)
if("X11::X11" IN_LIST MOJITALLY_SYSTEM_LIBRARIES)
  set(uses_x11 ON)
endif()
if(build_kind STREQUAL "static" AND uses_x11)
  file(WRITE ${PROJECT_BINARY_DIR}/MojitallyDependencies-static.cmake
    "find_dependency(X11)\n"
    "if(NOT X11_Xrandr_FOUND)\n"
    "  set(Mojitally_FOUND FALSE)\n"
    "  set(Mojitally_NOT_FOUND_MESSAGE \"The static Mojitally library needs RandR (libxrandr-dev)\")\n"
    "  return()\n"
    "endif()\n")
  install(FILES ${PROJECT_BINARY_DIR}/MojitallyDependencies-static.cmake DESTINATION ${package_dir}
    COMPONENT dev)
endif()
configure_package_config_file(cmake/package/MojitallyConfig.cmake.in
  ${PROJECT_BINARY_DIR}/MojitallyConfig.cmake INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/MojitallyConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/MojitallyConfig.cmake
  ${PROJECT_BINARY_DIR}/MojitallyConfigVersion.cmake DESTINATION ${package_dir} COMPONENT dev)

# pkg-config finds its own folder; the prefix is the way back from it. It gives the shared
# library (the linker takes libmojitally.so where both are), and with --static what linking the
# static one needs besides.
set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  message(FATAL_ERROR "The pkg-config file needs a CMAKE_INSTALL_LIBDIR inside the prefix")
endif()
file(RELATIVE_PATH pc_to_prefix /root/${pc_dir} /root)
string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
set(pc_requires_private "")
set(pc_libs_private "")
foreach(library IN LISTS MOJITALLY_SYSTEM_LIBRARIES)
  if(library STREQUAL "X11::X11")
    string(APPEND pc_requires_private " x11")
  elseif(library STREQUAL "X11::Xrandr")
    string(APPEND pc_requires_private " xrandr")
  else()
    string(APPEND pc_libs_private " -l${library}")
  endif()
endforeach()
# Debian's packages carry the licence in their copyright file; elsewhere it goes with the files.
if(WIN32)
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mojitally COMPONENT dev)
endif()
configure_file(cmake/package/mojitally.pc.in ${PROJECT_BINARY_DIR}/mojitally.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/mojitally.pc DESTINATION ${pc_dir} COMPONENT dev)
