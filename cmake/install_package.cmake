# `cmake --install` puts the library, its headers and a CMake package in the prefix, so that a
# program finds it with find_package(WindowEffects CONFIG) and links WindowEffects::effects.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(window_effects_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/WindowEffects)

# The logic and the Win32 basics are archives of their own that the library links; the package
# carries them for the linker only.
install(TARGETS window_effects window_effects_logic window_effects_win32
  EXPORT WindowEffectsTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/window_effects
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT WindowEffectsTargets
  NAMESPACE WindowEffects::
  DESTINATION ${window_effects_package_dir})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/WindowEffectsConfig.cmake.in
  ${PROJECT_BINARY_DIR}/WindowEffectsConfig.cmake
  INSTALL_DESTINATION ${window_effects_package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/WindowEffectsConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/WindowEffectsConfig.cmake
  ${PROJECT_BINARY_DIR}/WindowEffectsConfigVersion.cmake
  DESTINATION ${window_effects_package_dir})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
