# Shared helpers: one way to add a test, a benchmark and a folder of sub-projects.

include(GoogleTest)

# zorvik_add_test(<name> SOURCES <files...> LIBS <targets...>)
function(zorvik_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if("game" IN_LIST ARG_LIBS OR "app_core" IN_LIST ARG_LIBS)
    target_link_libraries(${name} PRIVATE game_test_support)
  endif()
  # One variable only: the discovered tests' properties go through one more list
  # expansion, which kept just the first of two, and a sanitizer build's tests then
  # launched the Release build's game and server.
  set(env "ZORVIK_BINARY_DIR=${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "${env}")
  # ctest runs each test in a process of its own, which hides state that one test
  # leaves to the next; this entry runs the whole binary once more in one process,
  # in a new random order each time (the seed is printed first, to replay a failure
  # with --gtest_random_seed).
  add_test(NAME ${name}.shuffled COMMAND ${name} --gtest_shuffle --gtest_random_seed=0
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(${name}.shuffled PROPERTIES ENVIRONMENT "${env}" LABELS shuffled)
endfunction()

# zorvik_add_bench(<name> SOURCES <files...> LIBS <targets...>): binaries land in build/bench/.
function(zorvik_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# Adds every immediate sub-folder of <dir> that has a CMakeLists.txt, in name order,
# so each subsystem keeps its build rules next to its code.
function(zorvik_add_subfolders dir)
  file(GLOB children LIST_DIRECTORIES true ${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Precompiled standard headers. The headers every unit reads through the engine
# (Engine.h, Behaviour.h, Math.h ...) are parsed once per build into one PCH,
# and every C++ target of the tree reuses it: a typical unit compiles in about
# half the time. -DZORVIK_PCH=OFF builds without it (which also shows a unit
# that forgot one of these includes: the PCH hides that).
option(ZORVIK_PCH "Precompile the standard headers every unit reads" ON)
set(ZORVIK_PCH_HEADERS
    <algorithm> <cmath> <coroutine> <cstdint> <cstdio> <functional> <memory> <string>
    <string_view> <typeindex> <utility> <vector>)

# Collects the targets defined in dir and below.
function(zorvik_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    zorvik_collect_targets(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives every library and executable of the tree the shared PCH; call once, at
# the end of the top CMakeLists.txt. A target that sets ZORVIK_NO_PCH (other
# flags than the rest, another compiler) or its own -fsanitize options is left out.
function(zorvik_precompile_std_headers)
  if(NOT ZORVIK_PCH)
    return()
  endif()
  add_library(zorvik_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  set(headers)
  foreach(h ${ZORVIK_PCH_HEADERS})
    list(APPEND headers "$<$<COMPILE_LANGUAGE:CXX>:${h}>")
  endforeach()
  target_precompile_headers(zorvik_pch PRIVATE ${headers})
  zorvik_collect_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    get_target_property(skip ${t} ZORVIK_NO_PCH)
    get_target_property(imported ${t} IMPORTED)
    get_target_property(options ${t} COMPILE_OPTIONS)
    # A target compiled with its own sanitizer flags cannot read a PCH built without them.
    if(t STREQUAL "zorvik_pch" OR skip OR imported OR "${options}" MATCHES "-fsanitize")
      continue()
    endif()
    if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "EXECUTABLE" OR type STREQUAL "OBJECT_LIBRARY"
       OR type STREQUAL "SHARED_LIBRARY")
      target_precompile_headers(${t} REUSE_FROM zorvik_pch)
      # GCC 12 loses, for code read from a PCH, that the standard library is a
      # system header, and shows its known false positives about the memcpy
      # inside std::string (in two units of the tree). Builds without the PCH
      # keep these warnings.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${t} PRIVATE
          "$<$<COMPILE_LANGUAGE:CXX>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
      endif()
    endif()
  endforeach()
endfunction()
