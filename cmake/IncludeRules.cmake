# mojitally_check_includes(<target> <folder> <allowed>...): fails the build of <target> when a
# file of <folder> (from the top of the tree, its own files only) includes a header of the tree
# from a folder outside <allowed>: a folder for its own headers, "folder/*" for every folder
# below it too (cmake/CheckIncludes.cmake). Linking catches only what is compiled out of line;
# this catches a header used inline as well. docs/ARCHITECTURE.md states the rules.
function(mojitally_check_includes target folder)
  file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT files)
    message(FATAL_ERROR "No sources in ${folder}")
  endif()
  string(MAKE_C_IDENTIFIER "${folder}" name)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/includes_${name}.stamp)
  list(JOIN ARGN "," allowed)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DALLOWED=${allowed} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
      ${files}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${folder}"
    VERBATIM)
  add_custom_target(includes_${name} DEPENDS ${stamp})
  add_dependencies(${target} includes_${name})
endfunction()
