# Runs one command and checks its exit status, its standard output and its standard error apart,
# telling each difference on its own.
#
#   cmake -D STATUS=0 -D INPUT=file -D STDOUT=file -D ERROR=file -D EXPECTED_ERROR=file
#         [-D EXPECTED_OUTPUT=file] [-D PIPE_TO=command]
#         [-D FINDING_0=text [-D FINDING_1=text ...] | -D EXPECTED_MATCH=file]
#         -D ARGUMENT_0=command [-D ARGUMENT_1=argument ...] -P run.cmake
#
# Standard input is read from INPUT; standard output goes to STDOUT, or through a pipe into the
# command PIPE_TO, whose own output goes to STDOUT; standard error goes to ERROR. The status is the
# command's own, never PIPE_TO's; STATUS is the one expected, or `failure` for any but 0.
# Both outputs are compared as files, byte for byte: standard output with EXPECTED_OUTPUT, when it
# is named, and standard error with EXPECTED_ERROR. With a FINDING, a tool's report of a known
# fault, standard error is not compared: standard output or standard error must hold each text
# FINDING_<n>, as written, in that order. With EXPECTED_MATCH, a file holding a regular expression,
# standard output or standard error must hold a match of it instead.
#
# Each failure ends with one line of run.cmake's own, which tests/CMakeLists.txt's
# iterator_demo_expect_verdict matches, and which no layout of CMake's wraps:
#
#   run.cmake: FAILED: unexpected exit status, standard output, finding from: <the command>
#
# naming those of the exit status, standard output, standard error and finding that differ, each
# told in detail above it; then the script stops with an error.

cmake_minimum_required(VERSION 3.25)

set(command "")
set(index 0)
while(DEFINED ARGUMENT_${index})
  list(APPEND command "${ARGUMENT_${index}}")
  math(EXPR index "${index} + 1")
endwhile()

set(options "")
if(PIPE_TO)
  list(APPEND options COMMAND ${PIPE_TO})
endif()
execute_process(
  COMMAND ${command} ${options}
  INPUT_FILE ${INPUT}
  OUTPUT_FILE ${STDOUT}
  ERROR_FILE ${ERROR}
  RESULTS_VARIABLE statuses)
# The command's own status.
list(GET statuses 0 status)

# Shows the difference between the files EXPECTED and ACTUAL, if any, and adds WHAT to `problems`.
# `diff -u`, where the system has it, shows the lines that differ; otherwise both texts are shown.
find_program(diff_command diff)
function(compare what expected actual)
  # Read as hexadecimal digits, two for each byte: compared here, with no process started for it.
  file(READ ${expected} expected_bytes HEX)
  file(READ ${actual} actual_bytes HEX)
  if(NOT expected_bytes STREQUAL actual_bytes)
    file(SIZE ${expected} expected_size)
    file(SIZE ${actual} actual_size)
    message(NOTICE "${what} differs from ${expected} (${expected_size} bytes expected, "
            "${actual_size} written, kept in ${actual}):")
    if(diff_command)
      execute_process(COMMAND ${diff_command} -u --label expected --label written ${expected}
                              ${actual})
    else()
      file(READ ${expected} expected_text)
      file(READ ${actual} actual_text)
      # Told unchanged on standard error: a fatal message would re-wrap the lines.
      message(NOTICE
              "--- expected ---\n${expected_text}\n--- written ---\n${actual_text}\n--- end ---")
    endif()
    set(problems
        ${problems} "${what}"
        PARENT_SCOPE)
  endif()
endfunction()

# Sets HOLDS to TRUE where TEXT holds each FINDING_<n>, in that order.
function(holds_finding text holds)
  set(index 0)
  while(DEFINED FINDING_${index})
    string(FIND "${text}" "${FINDING_${index}}" at)
    if(at EQUAL -1)
      set(${holds}
          FALSE
          PARENT_SCOPE)
      return()
    endif()
    string(LENGTH "${FINDING_${index}}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${text}" ${after} -1 text)
    math(EXPR index "${index} + 1")
  endwhile()
  set(${holds}
      TRUE
      PARENT_SCOPE)
endfunction()

set(problems "")
if(STATUS STREQUAL "failure" AND status MATCHES "^[1-9][0-9]*$")
  # Any status but 0, as expected.
elseif(NOT status STREQUAL STATUS)
  message(NOTICE "exit status: expected ${STATUS}, got ${status}")
  list(APPEND problems "exit status")
endif()
if(EXPECTED_OUTPUT)
  compare("standard output" ${EXPECTED_OUTPUT} ${STDOUT})
endif()
if(DEFINED FINDING_0 OR EXPECTED_MATCH)
  file(READ ${STDOUT} output_text)
  file(READ ${ERROR} error_text)
  if(DEFINED FINDING_0)
    holds_finding("${output_text}" in_output)
    holds_finding("${error_text}" in_error)
    set(expected "the finding")
    set(index 0)
    while(DEFINED FINDING_${index})
      string(APPEND expected "\n  ${FINDING_${index}}")
      math(EXPR index "${index} + 1")
    endwhile()
  else()
    file(READ ${EXPECTED_MATCH} pattern)
    set(in_output FALSE)
    set(in_error FALSE)
    if(output_text MATCHES "${pattern}")
      set(in_output TRUE)
    endif()
    if(error_text MATCHES "${pattern}")
      set(in_error TRUE)
    endif()
    set(expected "a match of \"${pattern}\"")
  endif()
  if(NOT in_output AND NOT in_error)
    # Told unchanged on standard error: a fatal message would re-wrap the lines.
    message(NOTICE "neither output holds ${expected}\n--- standard output ---\n"
            "${output_text}\n--- standard error ---\n${error_text}\n--- end ---")
    list(APPEND problems "finding")
  endif()
else()
  compare("standard error" ${EXPECTED_ERROR} ${ERROR})
endif()
if(problems)
  list(JOIN problems ", " differing)
  list(JOIN command " " shown)
  message(NOTICE "run.cmake: FAILED: unexpected ${differing} from: ${shown}")
  message(FATAL_ERROR "the run failed, as the line above says")
endif()
