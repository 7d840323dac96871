# The one place for warning flags. Apply with kavra_warnings(<target>).
function(kavra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  # GCC 12 at -O3 reports -Wrestrict inside libstdc++ (char_traits::copy, inlined from
  # std::string's replace and append) for copies that cannot overlap; GCC 13 no longer
  # does. Only that warning, only on GCC 12.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(KAVRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
