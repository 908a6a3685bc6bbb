# Runs one QA script end to end on a fresh store and checks how it ended.
#   cmake -DQA=<bellacove-qa> -DSCRIPT=<file.qa> -DWORK=<folder> [-DTWICE=ON] [-DARGS="..."]
#         -P RunQa.cmake
#
# Header lines of the script say what to expect (the driver reads them as comments):
#   # qa-args: --device-language Korean    extra options for the driver; @SRC@ stands for
#                                           the source tree (--content @SRC@/tests/qa/...)
#   # qa-exit: 1                            the exit status (default 0)
#   # qa-error: expected scene Main         text the output must contain (as printed, so a
#                                           quote inside a message is written \")
#   # qa-lines: 3                           the number of result lines
# TWICE runs the script a second time from standard input on another fresh store and
# requires the same output, byte for byte, and the same screenshots.

foreach(var QA SCRIPT WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunQa.cmake needs -D${var}=...")
  endif()
endforeach()

get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(extra_args "")
if(DEFINED ARGS)  # options given by the test itself, before the script's own
  separate_arguments(extra_args UNIX_COMMAND "${ARGS}")
endif()
set(want_exit 0)
set(want_errors "")
set(want_lines "")
file(STRINGS "${SCRIPT}" headers REGEX "^# qa-")
foreach(header IN LISTS headers)
  if(header MATCHES "^# qa-args:(.*)$")
    string(REPLACE "@SRC@" "${source_dir}" args_line "${CMAKE_MATCH_1}")
    separate_arguments(args UNIX_COMMAND "${args_line}")
    list(APPEND extra_args ${args})
  elseif(header MATCHES "^# qa-exit: *([0-9]+) *$")
    set(want_exit ${CMAKE_MATCH_1})
  elseif(header MATCHES "^# qa-error: *(.*[^ ]) *$")
    list(APPEND want_errors "${CMAKE_MATCH_1}")
  elseif(header MATCHES "^# qa-lines: *([0-9]+) *$")
    set(want_lines ${CMAKE_MATCH_1})
  else()
    message(FATAL_ERROR "${SCRIPT}: unknown header line: ${header}")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/first")

set(common --seed 1 --clock 2026-12-22T10:00:00 --culture en_US --time-zone UTC)
execute_process(COMMAND "${QA}" --store "${WORK}/first.db" ${common} ${extra_args} "${SCRIPT}"
                WORKING_DIRECTORY "${WORK}/first"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}")
if(errors)
  message("stderr:\n${errors}")
endif()

if(NOT "${status}" STREQUAL "${want_exit}")
  message(FATAL_ERROR "${SCRIPT}: exit status ${status}, expected ${want_exit}")
endif()
foreach(text IN LISTS want_errors)
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${SCRIPT}: the output does not contain: ${text}")
  endif()
endforeach()
if(NOT want_lines STREQUAL "")
  string(REGEX MATCHALL "\n" newlines "${output}")
  list(LENGTH newlines lines)
  if(NOT lines EQUAL want_lines)
    message(FATAL_ERROR "${SCRIPT}: ${lines} result lines, expected ${want_lines}")
  endif()
endif()

if(TWICE)
  file(MAKE_DIRECTORY "${WORK}/second")
  execute_process(COMMAND "${QA}" --store "${WORK}/second.db" ${common} ${extra_args} -
                  INPUT_FILE "${SCRIPT}"
                  WORKING_DIRECTORY "${WORK}/second"
                  RESULT_VARIABLE status2 OUTPUT_VARIABLE output2 ERROR_VARIABLE errors2)
  if(NOT "${status2}" STREQUAL "${status}")
    message(FATAL_ERROR "second run: exit status ${status2}, the first gave ${status}\n${errors2}")
  endif()
  if(NOT output2 STREQUAL output)
    file(WRITE "${WORK}/first.out" "${output}")
    file(WRITE "${WORK}/second.out" "${output2}")
    message(FATAL_ERROR "the two runs differ: compare ${WORK}/first.out and ${WORK}/second.out")
  endif()
  file(GLOB_RECURSE shots RELATIVE "${WORK}/first" "${WORK}/first/*.png")
  foreach(shot IN LISTS shots)
    file(SHA256 "${WORK}/first/${shot}" a)
    if(NOT EXISTS "${WORK}/second/${shot}")
      message(FATAL_ERROR "the second run wrote no ${shot}")
    endif()
    file(SHA256 "${WORK}/second/${shot}" b)
    if(NOT a STREQUAL b)
      message(FATAL_ERROR "the screenshots ${shot} of the two runs differ")
    endif()
  endforeach()
  list(LENGTH shots count)
  message("both runs gave the same output and the same ${count} screenshot(s)")
endif()
