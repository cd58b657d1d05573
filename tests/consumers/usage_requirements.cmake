# Fails the configuration when WindowEffects::effects asks a program that links it for more than
# its include folder, C++20 and libraries to link: no definitions, compile or link options of its
# own may reach the program. Included by each consumer project once the target exists.
function(check_window_effects_usage_requirements)
  set(target WindowEffects::effects)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "${target} is not a target")
  endif()
  foreach(property INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS INTERFACE_LINK_OPTIONS
                   INTERFACE_PRECOMPILE_HEADERS INTERFACE_SOURCES)
    get_target_property(value ${target} ${property})
    if(value)
      message(FATAL_ERROR "${target} passes ${property} on to its users: ${value}")
    endif()
  endforeach()

  get_target_property(features ${target} INTERFACE_COMPILE_FEATURES)
  if(NOT features STREQUAL "cxx_std_20")
    message(FATAL_ERROR "${target} should ask for cxx_std_20 alone, asks for: ${features}")
  endif()

  # Its own public folder, include/, and nothing of its sources' tree beside it.
  get_target_property(includes ${target} INTERFACE_INCLUDE_DIRECTORIES)
  if(NOT includes)
    message(FATAL_ERROR "${target} gives its users no include folder")
  endif()
  foreach(include IN LISTS includes)
    if(NOT include MATCHES "(^|[/:])include>?$")
      message(FATAL_ERROR "${target} gives its users an include folder other than include/: ${include}")
    endif()
  endforeach()

  # Its own archives and the system's libraries, for the linker only.
  get_target_property(libraries ${target} INTERFACE_LINK_LIBRARIES)
  if(libraries)
    foreach(library IN LISTS libraries)
      if(NOT library MATCHES "^\\$<LINK_ONLY:[^$<>]+>$")
        message(FATAL_ERROR "${target} passes a library on that is not for the linker only: ${library}")
      endif()
    endforeach()
  endif()
  message(STATUS "${target} carries include folders, C++20 and link-only libraries alone")
endfunction()
