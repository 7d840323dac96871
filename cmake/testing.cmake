# Test helpers: one ctest entry per test program.
#   kavra_gtest(<name> SOURCES ... LIBS ...)  plain C++ tests with GoogleTest
#   kavra_qttest(<name> SOURCES ... LIBS ...) Qt tests, run on the offscreen platform
function(kavra_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE KAVRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             KAVRA_OUTPUT_DIR="${KAVRA_OUTPUT_DIR}")
  kavra_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

function(kavra_qttest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Qt6::Widgets)
  target_compile_definitions(${name} PRIVATE KAVRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             KAVRA_OUTPUT_DIR="${KAVRA_OUTPUT_DIR}")
  kavra_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                                          ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
