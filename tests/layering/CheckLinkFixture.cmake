# Configures LinkFixture.cmake with one planted link and checks the outcome.
# cmake -DPLANT=<case> -DEXPECT=<pass|message> -DWORK=<dir> -DZORVIK_CMAKE_DIR=<dir> -P CheckLinkFixture.cmake
file(REMOVE_RECURSE ${WORK})
configure_file(${CMAKE_CURRENT_LIST_DIR}/LinkFixture.cmake ${WORK}/src/CMakeLists.txt COPYONLY)
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${WORK}/src -B ${WORK}/build -DPLANT=${PLANT} -DZORVIK_CMAKE_DIR=${ZORVIK_CMAKE_DIR}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REGEX REPLACE "[ \n]+" " " flat "${out}")
if(EXPECT STREQUAL "pass")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the clean fixture was refused:\n${out}")
  endif()
elseif(status EQUAL 0 OR NOT flat MATCHES "${EXPECT}")
  message(FATAL_ERROR "PLANT=${PLANT}: expected a refusal saying '${EXPECT}', got status ${status}:\n${out}")
endif()
