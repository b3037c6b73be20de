# Checks that every module includes only what it declares.
#
#   cmake -DROOT=<source tree> -DGRAPH=<module graph file> -P CheckLayers.cmake
#
# GRAPH sets GLACEMUT_MODULES (module names) and, for each module M,
# GLACEMUT_MODULE_<M>_DIR (its folder, relative to ROOT) and
# GLACEMUT_MODULE_<M>_DEPS (what it links). The build writes it at configure
# time (glacemut_write_module_graph in Glacemut.cmake).
#
# Rules, each failure one line naming the file and the include:
# - an `#include "engine/..."` or `"game/..."` must name a file of the module
#   itself or of a module it links, directly or through those (links are public);
# - engine modules never link or include game/;
# - modules never include apps/, tools/, tests/ or bench/.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT OR NOT GRAPH)
  message(FATAL_ERROR "usage: cmake -DROOT=<dir> -DGRAPH=<file> -P CheckLayers.cmake")
endif()
include(${GRAPH})

# The module that owns a path: the one whose folder is the longest prefix.
function(owner_of path out)
  set(best "")
  set(bestLength 0)
  foreach(module IN LISTS GLACEMUT_MODULES)
    set(dir "${GLACEMUT_MODULE_${module}_DIR}/")
    string(LENGTH "${dir}" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL dir AND length GREATER bestLength)
      set(best ${module})
      set(bestLength ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# Every module a module may use: itself and its links, transitively.
function(reachable module out)
  set(seen ${module})
  set(queue ${module})
  while(queue)
    list(POP_FRONT queue current)
    foreach(dep IN LISTS GLACEMUT_MODULE_${current}_DEPS)
      if(dep IN_LIST GLACEMUT_MODULES AND NOT dep IN_LIST seen)
        list(APPEND seen ${dep})
        list(APPEND queue ${dep})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

set(problems "")
foreach(module IN LISTS GLACEMUT_MODULES)
  set(dir "${GLACEMUT_MODULE_${module}_DIR}")
  reachable(${module} allowed)
  if(dir MATCHES "^engine/")
    foreach(dep IN LISTS allowed)
      if(GLACEMUT_MODULE_${dep}_DIR MATCHES "^game/")
        list(APPEND problems "${dir}: engine module ${module} links game module ${dep}, but engine/ never uses game/")
      endif()
    endforeach()
  endif()
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
  foreach(file IN LISTS files)
    # A subfolder that is a module of its own is checked as that module.
    owner_of("${file}" fileOwner)
    if(NOT fileOwner STREQUAL module)
      continue()
    endif()
    file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
      if(included MATCHES "^(apps|tools|tests|bench)/")
        list(APPEND problems "${file}: includes \"${included}\", but modules never include ${CMAKE_MATCH_1}/")
      elseif(included MATCHES "^(engine|game)/")
        owner_of("${included}" owner)
        if(owner STREQUAL "")
          list(APPEND problems "${file}: includes \"${included}\", which no module holds")
        elseif(NOT owner IN_LIST allowed)
          list(APPEND problems "${file}: includes \"${included}\" of ${owner}, which ${module} does not link")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  # One unwrapped line each, then the failure.
  foreach(problem IN LISTS problems)
    message(NOTICE "${problem}")
  endforeach()
  list(LENGTH problems count)
  message(FATAL_ERROR "${count} undeclared dependencies")
endif()
list(LENGTH GLACEMUT_MODULES count)
message(STATUS "layers: ${count} modules include only what they link")
