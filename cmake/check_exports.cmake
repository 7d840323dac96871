# Fails unless LIBRARY defines exactly the dynamic symbols EXPECTED (a list), as
# `nm -D --defined-only` lists them. Run as: cmake -DNM=... -DLIBRARY=... -DEXPECTED=...
#   -P check_exports.cmake
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${out}")
set(names)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^.* " "" name "${line}")
  list(APPEND names ${name})
endforeach()
if(NOT names STREQUAL EXPECTED)
  message(FATAL_ERROR "exported symbols: ${names} (expected only ${EXPECTED})")
endif()
message(STATUS "exports: ${names}")
