# Test helpers: one ctest entry per test program.
#   kavra_gtest(<name> [SPLIT] SOURCES ... LIBS ...)  plain C++ tests with GoogleTest
#   kavra_qttest(<name> [SPLIT] SOURCES ... LIBS ...) Qt tests, run on the offscreen platform
#   kavra_test_timeout(<test>)                the time limit, for a test added otherwise
# Both link the tests' own helpers (tests/support: scratch folders, program runs).
# SPLIT gives a long program one ctest entry per test (GoogleTest, "<name>.Suite.Test") or
# per test function (QtTest, "<name>.function"), found by asking the built program, so
# that ctest -j runs its parts side by side; `ctest -R <name>` still runs them all.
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

include(GoogleTest)

function(kavra_gtest name)
  cmake_parse_arguments(ARG "SPLIT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} kavra_test_support GTest::gtest
                                              GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE KAVRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             KAVRA_OUTPUT_DIR="${KAVRA_OUTPUT_DIR}")
  kavra_warnings(${name})
  if(ARG_SPLIT)
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES TIMEOUT ${KAVRA_TEST_TIMEOUT})
    return()
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  kavra_test_timeout(${name})
endfunction()

function(kavra_qttest name)
  cmake_parse_arguments(ARG "SPLIT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} kavra_test_support Qt6::Test Qt6::Widgets)
  target_compile_definitions(${name} PRIVATE KAVRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             KAVRA_OUTPUT_DIR="${KAVRA_OUTPUT_DIR}")
  kavra_warnings(${name})
  set(environment "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=${KAVRA_QTEST_FUNCTION_TIMEOUT};KAVRA_UNANSWERED_MODAL_MS=${KAVRA_UNANSWERED_MODAL_MS}")
  if(ARG_SPLIT)
    kavra_qttest_discover(${name} "${environment}")
    return()
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                                          ENVIRONMENT "${environment}")
  kavra_test_timeout(${name})
endfunction()

# One ctest entry per test function of a QtTest program, listed by the program itself
# (-functions) when ctest starts, as gtest_discover_tests does in its PRE_TEST mode.
function(kavra_qttest_discover name environment)
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_functions.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"execute_process(
  COMMAND \"${CMAKE_COMMAND}\" -DPROGRAM=$<TARGET_FILE:${name}> -DNAME=${name}
          -DWORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR} -DTIMEOUT=${KAVRA_TEST_TIMEOUT}
          \"-DENVIRONMENT=${environment}\" -DOUTPUT=${list_file}
          -P ${PROJECT_SOURCE_DIR}/cmake/qttest_functions.cmake
  RESULT_VARIABLE result)
if(result EQUAL 0)
  include(\"${list_file}\")
else()
  add_test(${name}_NOT_LISTED \"${name}_NOT_LISTED\")
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
