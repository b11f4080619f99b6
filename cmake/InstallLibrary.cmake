# Installs Mojitally::lib the way other projects find it: the public headers under
# include/mojitally (which consumers put on their include path, so that they include
# "lib/str/Unit_Str.h" as the tree itself does), the library, a CMake package with its version
# file and a pkg-config file. Every path in them is relative to the prefix, so the installed
# tree works wherever it is moved.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Mojitally)
install(TARGETS mojitally_lib EXPORT MojitallyTargets COMPONENT dev
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/mojitally)
install(EXPORT MojitallyTargets NAMESPACE Mojitally:: DESTINATION ${package_dir} COMPONENT dev)

# A static library brings its system libraries to its users; a shared one has linked them.
get_target_property(library_type mojitally_lib TYPE)
set(MOJITALLY_STATIC_X11 OFF)
if(library_type STREQUAL "STATIC_LIBRARY" AND "X11::X11" IN_LIST MOJITALLY_SYSTEM_LIBRARIES)
  set(MOJITALLY_STATIC_X11 ON)
endif()
configure_package_config_file(cmake/package/MojitallyConfig.cmake.in
  ${PROJECT_BINARY_DIR}/MojitallyConfig.cmake INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/MojitallyConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/MojitallyConfig.cmake
  ${PROJECT_BINARY_DIR}/MojitallyConfigVersion.cmake DESTINATION ${package_dir} COMPONENT dev)

# pkg-config finds its own folder; the prefix is the way back from it.
set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  message(FATAL_ERROR "The pkg-config file needs a CMAKE_INSTALL_LIBDIR inside the prefix")
endif()
file(RELATIVE_PATH pc_to_prefix /root/${pc_dir} /root)
string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
set(pc_cflags "-I\${includedir}/mojitally")
set(pc_libs "")
set(pc_libs_private "")
foreach(library IN LISTS MOJITALLY_SYSTEM_LIBRARIES)
  string(REGEX REPLACE "^X11::X11$" "X11" library "${library}")
  string(REGEX REPLACE "^X11::" "X" library "${library}")
  string(APPEND pc_libs_private " -l${library}")
endforeach()
if(library_type STREQUAL "STATIC_LIBRARY")
  set(pc_libs "${pc_libs_private}")
  set(pc_libs_private "")
else()
  string(APPEND pc_cflags " -DMOJITALLY_SHARED")
endif()
configure_file(cmake/package/mojitally.pc.in ${PROJECT_BINARY_DIR}/mojitally.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/mojitally.pc DESTINATION ${pc_dir} COMPONENT dev)
