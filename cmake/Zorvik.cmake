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
  set(env "ZORVIK_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZORVIK_BINARY_DIR=${CMAKE_BINARY_DIR}")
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
