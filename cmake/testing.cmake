# Test helpers: one ctest entry per test program.
#   kavra_gtest(<name> SOURCES ... LIBS ...)  plain C++ tests with GoogleTest
#   kavra_qttest(<name> SOURCES ... LIBS ...) Qt tests, run on the offscreen platform
#   kavra_test_timeout(<test>)                the time limit, for a test added otherwise
# Both link the tests' own helpers (tests/support: scratch folders, program runs).
#
# Every test has a time limit, so that a hang (a message box nobody answers, a child
# that never ends) fails the run instead of stalling it. The limits leave room for a
# two-core machine under the sanitizers; the test programs take a second or two here.
# A QtTest program also stops a single test function that runs longer than its limit,
# which names the function that hung.
set(KAVRA_TEST_TIMEOUT 120 CACHE STRING "Time limit of each test program, in seconds")
set(KAVRA_QTEST_FUNCTION_TIMEOUT 60000
    CACHE STRING "Time limit of each QtTest function, in milliseconds")
# How long a modal window may stay open with nothing in the test to answer it.
set(KAVRA_UNANSWERED_MODAL_MS 5000
    CACHE STRING "Time an unanswered modal window may stay open in a test, in milliseconds")

function(kavra_test_timeout test)
  set_tests_properties(${test} PROPERTIES TIMEOUT ${KAVRA_TEST_TIMEOUT})
endfunction()

function(kavra_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} kavra_test_support GTest::gtest
                                              GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE KAVRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             KAVRA_OUTPUT_DIR="${KAVRA_OUTPUT_DIR}")
  kavra_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  kavra_test_timeout(${name})
endfunction()

function(kavra_qttest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} kavra_test_support Qt6::Test Qt6::Widgets)
  target_compile_definitions(${name} PRIVATE KAVRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             KAVRA_OUTPUT_DIR="${KAVRA_OUTPUT_DIR}")
  kavra_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(
    ${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=${KAVRA_QTEST_FUNCTION_TIMEOUT};KAVRA_UNANSWERED_MODAL_MS=${KAVRA_UNANSWERED_MODAL_MS}")
  kavra_test_timeout(${name})
endfunction()
