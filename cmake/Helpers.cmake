# The game library must never reach for SDL2, OpenGL or SDL2_mixer: only src/sys/ does.
# The check runs before every build of the game library, so a file added after
# configuring is caught as well.
function(morvane2_check_seams target)
  add_custom_target(${target}_seams
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-seams ${CMAKE_SOURCE_DIR}/src
    COMMENT "Checking that the game code stays off SDL, OpenGL and SDL_mixer"
    VERBATIM)
  add_dependencies(${target} ${target}_seams)
  get_target_property(libs ${target} LINK_LIBRARIES)
  if(libs)
    foreach(lib ${libs})
      if(lib MATCHES "SDL|OpenGL|GL$|platform_libs|morvane2_sys")
        message(FATAL_ERROR "${target} must not link ${lib}")
      endif()
    endforeach()
  endif()
endfunction()

# A tool lands at build/tools/NAME.
function(morvane2_tool name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MORVANE2_TOOLS_DIR})
endfunction()
