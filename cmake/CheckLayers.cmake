# cmake -DROOT=<tree> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
# Fails when a file under <tree>/src/<layer>/ includes a header of a layer
# above its own, so the layers keep pointing down without anyone watching.
# The order runs from the bottom up; a layer may include itself and any layer
# listed before it (and the platform's headers, which sit below them all).
set(layers core nqs model shell framework screens games paint)
# Inside the framework the same holds for its parts, from the bottom up: the
# base (the folders below), every other framework folder, and the list of
# layout classes (the files directly in src/framework/), which names every
# class and so sits above them all. A part may include itself and any part
# below it; framework folders other than the base do not order among
# themselves.
set(framework_base view ccb touch helpers)
if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: pass -DROOT=<tree holding src/>")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# The framework part of a path inside src/framework/ ("view/NQLayer.h",
# "LayoutClasses.h"): its rank (0 base, 1 other folders, 2 the list) and its
# name in messages.
function(framework_part path rank_var name_var)
  if(NOT path MATCHES "/")
    set(${rank_var} 2 PARENT_SCOPE)
    set(${name_var} "the list of layout classes" PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "/.*$" "" folder "${path}")
  if(folder IN_LIST framework_base)
    set(${rank_var} 0 PARENT_SCOPE)
    set(${name_var} "the framework's base, ${folder}/" PARENT_SCOPE)
  else()
    set(${rank_var} 1 PARENT_SCOPE)
    set(${name_var} "the framework folder ${folder}/" PARENT_SCOPE)
  endif()
endfunction()

set(violations "")
set(rank 0)
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files "${ROOT}/src/${layer}/*.h" "${ROOT}/src/${layer}/*.cpp" "${ROOT}/src/${layer}/*.c")
  list(SUBLIST layers ${rank} -1 above_and_own)
  list(REMOVE_AT above_and_own 0)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH shown "${ROOT}" "${file}")
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][a-z]+/")
    if(layer STREQUAL "framework")
      file(RELATIVE_PATH inside "${ROOT}/src/framework" "${file}")
      framework_part("${inside}" own_rank own_part)
    endif()
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([a-z]+)/.*$" "\\1" target "${line}")
      string(STRIP "${line}" stripped)
      if(target IN_LIST above_and_own)
        string(APPEND violations "\n  ${shown} (${layer}) includes a layer above it: ${stripped}")
      elseif(layer STREQUAL "framework" AND target STREQUAL "framework")
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]framework/([^>\"]*)[>\"].*$" "\\1" included "${line}")
        framework_part("${included}" included_rank included_part)
        if(included_rank GREATER own_rank)
          string(APPEND violations
            "\n  ${shown} (${own_part}) includes ${included_part}, above it in the framework: ${stripped}")
        endif()
      endif()
    endforeach()
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

if(violations)
  list(TRANSFORM framework_base APPEND "/" OUTPUT_VARIABLE base_shown)
  list(JOIN base_shown ", " base_shown)
  message(FATAL_ERROR "Includes that point up a layer (order: ${layers}) or up the framework (its base "
    "${base_shown}, then its other folders, then the list of layout classes); move the shared piece down "
    "instead:${violations}")
endif()
message(STATUS "Layers point down only")
