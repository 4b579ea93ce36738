# cmake -DROOT=<tree> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
# Fails when a file under <tree>/src/<layer>/ includes a header of a layer
# above its own, so the layers keep pointing down without anyone watching.
# The order runs from the bottom up; a layer may include itself and any layer
# listed before it (and the platform's headers, which sit below them all).
set(layers core nqs model shell framework screens games paint)
if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: pass -DROOT=<tree holding src/>")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(violations "")
set(rank 0)
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files "${ROOT}/src/${layer}/*.h" "${ROOT}/src/${layer}/*.cpp" "${ROOT}/src/${layer}/*.c")
  list(SUBLIST layers ${rank} -1 above_and_own)
  list(REMOVE_AT above_and_own 0)
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][a-z]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([a-z]+)/.*$" "\\1" target "${line}")
      if(target IN_LIST above_and_own)
        file(RELATIVE_PATH shown "${ROOT}" "${file}")
        string(STRIP "${line}" line)
        string(APPEND violations "\n  ${shown} (${layer}) includes a layer above it: ${line}")
      endif()
    endforeach()
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that point up a layer (order: ${layers}); move the shared piece down instead:${violations}")
endif()
message(STATUS "Layers point down only")
