# mojitally_check_includes(<target> <folder> <allowed>...): fails the build of <target> when a
# file of <folder> (from the top of the tree, its own files only) includes a header of the tree
# from a folder outside <allowed>: a folder for its own headers, "folder/*" for every folder
# below it too (cmake/CheckIncludes.cmake). Linking catches only what is compiled out of line;
# this catches a header used inline as well. docs/ARCHITECTURE.md states the rules.
# The layer of each public header (include/mojitally/), whose rules it follows.
set(MOJITALLY_PUBLIC_HEADER_LAYERS
  Export.h=platform/text Version.h=platform/text EncodingError.h=platform/text Utf8.h=platform/text
  FileError.h=platform/os UserLanguage.h=platform/os
  ConversionLists.h=lib/str Unit_Str.h=lib/str Unit_Type.h=lib/types
  Unit_DateTime.h=lib/datetime Unit_DateTimeStr.h=lib/datetime
  All_Draw.h=lib/env All_File.h=lib/env All_Screen.h=lib/env Unit_Mail.h=lib/env
  Unit_PrintDefaults.h=lib/env Unit_Rect.h=lib/env Vcl_Screen.h=lib/env
  Modules.h=lib mojitally.h=lib)
function(mojitally_check_includes target folder)
  file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT files)
    message(FATAL_ERROR "No sources in ${folder}")
  endif()
  string(MAKE_C_IDENTIFIER "${folder}" name)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/includes_${name}.stamp)
  list(JOIN ARGN "," allowed)
  list(JOIN MOJITALLY_PUBLIC_HEADER_LAYERS "," public)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DALLOWED=${allowed} -DPUBLIC=${public} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
      ${files}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
      ${PROJECT_SOURCE_DIR}/cmake/IncludeRules.cmake
    COMMENT "Checking the includes of ${folder}"
    VERBATIM)
  add_custom_target(includes_${name} DEPENDS ${stamp})
  add_dependencies(${target} includes_${name})
endfunction()
