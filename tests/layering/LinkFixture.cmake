# A tiny layered project for the link check (copied as a CMakeLists.txt by
# CheckLinkFixture.cmake): engine <- gamelib <- front, with one wrong link
# planted as -DPLANT=direct|through|alias (or none).
cmake_minimum_required(VERSION 3.25)
project(link_layering LANGUAGES NONE)
include(${ZORVIK_CMAKE_DIR}/Layering.cmake)

add_library(engine INTERFACE)
add_library(gamelib INTERFACE)
add_library(front INTERFACE)
add_library(middle INTERFACE)
target_link_libraries(gamelib INTERFACE engine middle)
target_link_libraries(front INTERFACE gamelib)

if(PLANT STREQUAL "direct")
  target_link_libraries(engine INTERFACE gamelib)
elseif(PLANT STREQUAL "through")
  # As a static library's private link shows to the libraries that link it.
  set_property(TARGET middle APPEND PROPERTY INTERFACE_LINK_LIBRARIES "$<LINK_ONLY:front>")
elseif(PLANT STREQUAL "alias")
  add_library(zk::front ALIAS front)
  target_link_libraries(middle INTERFACE zk::front)
elseif(NOT PLANT STREQUAL "none")
  message(FATAL_ERROR "PLANT is one of none, direct, through, alias")
endif()

zorvik_forbid_links(engine gamelib front)
zorvik_forbid_links(gamelib front)
