# The one place for warning flags. Apply with kavra_warnings(<target>).
function(kavra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  if(KAVRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
