# Link layering: a library must not reach, directly or through another library,
# one of a higher layer (the engine a game library, the game the window or the
# test harness). The include direction is checked by scripts/check-includes.sh.

# zorvik_link_closure(<target> <out-var>): every library <target> links, directly
# or through the libraries it links (static libraries' private ones included, as
# they end up in the same binary).
function(zorvik_link_closure target out)
  set(reached)
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo current)
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
      if(NOT current IN_LIST reached)
        list(APPEND reached ${current})
      endif()
    endif()
    get_target_property(direct ${current} LINK_LIBRARIES)
    get_target_property(usage ${current} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS direct usage)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
      # Other generator expressions, and the scope marks CMake puts around
      # links made from another folder, name no library.
      if(lib MATCHES "^(\\$<|::@)" OR lib MATCHES "-NOTFOUND$" OR lib STREQUAL "")
        continue()
      endif()
      if(NOT lib IN_LIST reached)
        list(APPEND reached ${lib})
        list(APPEND todo ${lib})
      endif()
    endforeach()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

# zorvik_forbid_links(<target> <library>...): the configuration fails (after
# naming every such link) when <target> reaches one of the libraries.
function(zorvik_forbid_links target)
  if(NOT TARGET ${target})
    message(SEND_ERROR "link layering: no target ${target} to check")
    return()
  endif()
  zorvik_link_closure(${target} reached)
  foreach(forbidden ${ARGN})
    if(forbidden IN_LIST reached)
      message(SEND_ERROR "link layering: ${target} links ${forbidden}, directly or through another library")
    endif()
  endforeach()
endfunction()

# zorvik_targets_under(<dir> <out-var>): the targets defined in <dir> and the
# folders below it.
function(zorvik_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    zorvik_targets_under(${child} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()
