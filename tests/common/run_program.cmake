# Runs the built program one way and checks its standard output, standard error and exit status.
#
# CTest calls it as
#   cmake -D PROGRAM=... -D HOW=... -D EXPECTED_STATUS=... [-D EXPECTED_OUTPUT=file]
#         [-D EXPECTED_ERROR=line] [-D SH=... -D ENV=... -D CAT=...] -D ACTUAL_OUTPUT=file
#         -P run_program.cmake
#
# and the scripts that look at a run through another tool include it with the same variables set,
# together with LAUNCHER, the tool's command that the program's command follows, and LOG, the file
# where the tool reports, shown when the run fails.
#
# HOW says how the program is started; standard input is an empty file unless HOW says otherwise:
#   plain           no arguments, the environment as inherited
#   through-pipe    as plain, with standard output a pipe into CAT rather than a file
#   with-arguments  arguments and a standard input that is not empty, both of which the program
#                   must ignore
#   empty-env       an empty environment, made by ENV
#   full-device     standard output on /dev/full, where every write fails
#   closed-output   standard output closed, by the shell SH
#   no-memory       as plain: PROGRAM is then the copy of the program whose operator new always
#                   throws
#
# SH, ENV and CAT are the paths where the build found sh, env and cat, or ...-NOTFOUND; a run that
# needs one that is missing, or /dev/full where there is none, is skipped (see skip.cmake).
#
# EXPECTED_OUTPUT names a file that standard output must match byte for byte; without it, standard
# output is not checked (it goes nowhere in the failure cases). EXPECTED_ERROR is the one line
# that standard error must hold, without its line feed; without it, standard error must be empty.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)

foreach(required PROGRAM HOW EXPECTED_STATUS ACTUAL_OUTPUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "run_program.cmake needs -D ${required}=...")
  endif()
endforeach()

set(input_file "${ACTUAL_OUTPUT}.input")
file(WRITE "${input_file}" "")
set(output_file "${ACTUAL_OUTPUT}")
set(pipe "")
set(command "${PROGRAM}")
if(HOW STREQUAL "plain" OR HOW STREQUAL "no-memory")
  # The program as it is.
elseif(HOW STREQUAL "through-pipe")
  require_tool("${CAT}" cat coreutils)
  set(pipe COMMAND "${CAT}")
elseif(HOW STREQUAL "with-arguments")
  set(command "${PROGRAM}" --help -v "two words" -)
  set(input_file "${CMAKE_CURRENT_LIST_FILE}")
elseif(HOW STREQUAL "empty-env")
  require_tool("${ENV}" env coreutils)
  set(command "${ENV}" -i "${PROGRAM}")
elseif(HOW STREQUAL "full-device")
  require_device(/dev/full "device that fails every write")
  set(output_file /dev/full)
elseif(HOW STREQUAL "closed-output")
  require_tool("${SH}" "sh (a POSIX shell)" dash)
  set(command "${SH}" -c "exec \"$0\" >&-" "${PROGRAM}")
else()
  message(FATAL_ERROR "run_program.cmake: unknown HOW '${HOW}'")
endif()
if(SKIPPED)
  return()
endif()

# Standard output goes to a file rather than a variable, so that every byte, NUL included, is
# compared as it was written.
execute_process(
  COMMAND ${LAUNCHER} ${command} ${pipe}
  INPUT_FILE "${input_file}"
  OUTPUT_FILE "${output_file}"
  ERROR_VARIABLE actual_error
  RESULTS_VARIABLE statuses)
list(GET statuses 0 actual_status)

# Each problem is told on standard error as it is found, with the texts shown unchanged (a fatal
# message would re-wrap them); the run then fails once, naming what differed.
set(problems "")

if(NOT actual_status STREQUAL EXPECTED_STATUS)
  message(NOTICE "exit status: expected ${EXPECTED_STATUS}, got ${actual_status}")
  list(APPEND problems "exit status")
endif()

if(DEFINED EXPECTED_ERROR AND NOT EXPECTED_ERROR STREQUAL "")
  set(expected_error "${EXPECTED_ERROR}\n")
else()
  set(expected_error "")
endif()
if(NOT actual_error STREQUAL expected_error)
  message(NOTICE "standard error differs:\n--- expected ---\n${expected_error}"
                 "--- actual ---\n${actual_error}--- end ---")
  list(APPEND problems "standard error")
endif()

if(DEFINED EXPECTED_OUTPUT AND NOT EXPECTED_OUTPUT STREQUAL "")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${EXPECTED_OUTPUT}"
                          "${ACTUAL_OUTPUT}" RESULT_VARIABLE differs)
  if(differs)
    file(READ "${EXPECTED_OUTPUT}" expected_output)
    file(READ "${ACTUAL_OUTPUT}" actual_output)
    file(SIZE "${EXPECTED_OUTPUT}" expected_size)
    file(SIZE "${ACTUAL_OUTPUT}" actual_size)
    message(NOTICE "standard output differs from ${EXPECTED_OUTPUT} (expected ${expected_size} "
                   "bytes, got ${actual_size}; the bytes written are kept in ${ACTUAL_OUTPUT}):\n"
                   "--- expected ---\n${expected_output}\n--- actual ---\n${actual_output}\n"
                   "--- end ---")
    list(APPEND problems "standard output")
  endif()
endif()

if(problems)
  if(DEFINED LOG AND EXISTS "${LOG}")
    file(READ "${LOG}" log)
    message(NOTICE "${LOG}:\n${log}")
  endif()
  list(JOIN problems ", " differing)
  message(FATAL_ERROR "${HOW} run of ${PROGRAM}: unexpected ${differing}")
endif()
