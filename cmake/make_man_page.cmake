# Writes the manual page of a program from its own --help and --version texts, so the
# two cannot drift, and compresses it for installing.
#   cmake -DPROGRAM=<file> -DNAME=<name> -DSUMMARY=<one line> -DDATE=<yyyy-mm-dd>
#         -DOUT=<page.1> -P make_man_page.cmake        (writes <page.1> and <page.1>.gz)
foreach(var PROGRAM NAME SUMMARY DATE OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "make_man_page.cmake needs -D${var}=...")
  endif()
endforeach()
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${status}")
endif()
execute_process(COMMAND ${PROGRAM} --version OUTPUT_VARIABLE version RESULT_VARIABLE status
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --version failed: ${status}")
endif()

# The text as it is shown (no filling), with the characters roff reads specially
# escaped: backslashes, minus signs, and a dot or quote that starts a line.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(TOUPPER ${NAME} title)
file(WRITE ${OUT}
  ".TH ${title} 1 \"${DATE}\" \"${version}\" \"User Commands\"\n"
  ".SH NAME\n${NAME} \\- ${SUMMARY}\n"
  ".SH DESCRIPTION\n.nf\n${help}.fi\n")
execute_process(COMMAND gzip -9nf -k ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip ${OUT} failed: ${status}")
endif()
