# Cross-compile for 64-bit Windows with Debian's clang, on the mingw-w64 headers and the "posix"
# libstdc++ of the GCC cross-compiler, linked by lld. A second compiler's view of the same code:
# tools/test.sh builds everything with it, warnings as errors, and runs nothing it builds.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(window_effects_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${window_effects_triple})
set(CMAKE_CXX_COMPILER_TARGET ${window_effects_triple})
set(CMAKE_RC_COMPILER ${window_effects_triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${window_effects_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Debian keeps GCC's libstdc++ in /usr/lib/gcc/x86_64-w64-mingw32/12-posix, a folder name that
# clang 14 does not read as a version, so it finds neither the C++ headers nor libgcc there: the
# GCC cross-compiler tells where its libgcc is, and clang is pointed at that folder.
execute_process(COMMAND ${window_effects_triple}-g++-posix -print-libgcc-file-name
  OUTPUT_VARIABLE window_effects_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE window_effects_libgcc_result)
if(NOT window_effects_libgcc_result EQUAL 0 OR NOT EXISTS "${window_effects_libgcc}")
  message(FATAL_ERROR "${window_effects_triple}-g++-posix is needed for its libstdc++ "
    "(Debian package g++-mingw-w64-x86-64-posix)")
endif()
get_filename_component(window_effects_gcc_dir "${window_effects_libgcc}" DIRECTORY)
set(window_effects_cxx_include ${window_effects_gcc_dir}/include/c++)
set(CMAKE_CXX_FLAGS_INIT "-stdlib++-isystem ${window_effects_cxx_include} \
-stdlib++-isystem ${window_effects_cxx_include}/${window_effects_triple} \
-stdlib++-isystem ${window_effects_cxx_include}/backward")
# The posix libstdc++ and libgcc use winpthreads, which GCC's own driver adds and clang's does not;
# lld finds an archive's symbols wherever it stands on the command line.
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld -L${window_effects_gcc_dir} -lpthread")
endforeach()
