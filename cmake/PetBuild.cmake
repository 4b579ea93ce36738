# Compiler settings shared by every target of the project.
add_library(pet_warnings INTERFACE)
target_compile_options(pet_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-unused-parameter
  $<IF:$<CXX_COMPILER_ID:GNU>,-Wshadow=local,-Wshadow-uncaptured-local>
  $<$<BOOL:${PET_WERROR}>:-Werror>)

# Float-to-int conversions out of range are undefined too; GCC leaves that
# check out of "undefined", so it is named.
set(PET_UB_CHECKS undefined,float-cast-overflow)
if(PET_SANITIZE)
  add_compile_options(-fsanitize=address,${PET_UB_CHECKS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,${PET_UB_CHECKS})
endif()
# The fuzz build: everything instrumented for libFuzzer's coverage; only the
# fuzz targets link libFuzzer's main (tests/fuzz).
if(PET_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,${PET_UB_CHECKS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,${PET_UB_CHECKS})
endif()
if(PET_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Libraries and programs find their siblings in the build tree.
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# pet_glob_sources(<var> <dir>...): every C++ source below the given folders,
# so a new class only needs its files, not a CMake edit.
function(pet_glob_sources var)
  set(found)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE part CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.c)
    list(APPEND found ${part})
  endforeach()
  list(SORT found)
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# The environment every test process runs in. The JVM uses SIGSEGV for its own
# null checks, so the sanitizer must leave that signal to it.
set(PET_TEST_ENVIRONMENT
  "PET_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content"
  "PET_EDITION2_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content/edition2"
  "TZ=UTC"
  "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:abort_on_error=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# pet_sources_or_placeholder(<var> <dir>...): as pet_glob_sources, but a
# folder that has no sources yet still yields a buildable (empty) unit.
function(pet_sources_or_placeholder var)
  pet_glob_sources(found ${ARGN})
  if(NOT found)
    string(MAKE_C_IDENTIFIER "${ARGN}" unit)
    set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/${unit}_empty.cpp)
    file(WRITE ${placeholder} "// no sources yet\n")
    set(found ${placeholder})
  endif()
  set(${var} ${found} PARENT_SCOPE)
endfunction()
