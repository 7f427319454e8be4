# Runs the built program one way and checks its standard output, standard error and exit status.
#
# CTest calls it as
#   cmake -D PROGRAM=... -D HOW=... -D EXPECTED_STATUS=... [-D EXPECTED_OUTPUT=file]
#         [-D EXPECTED_ERROR=line] [-D SH=... -D ENV=... -D CAT=...] [-D EMULATOR=command]
#         [-D SYSTEM=name] -D ACTUAL_OUTPUT=file -P run_program.cmake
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
# EMULATOR is the command that a cross build's program is started through (wine, for a Windows
# build), empty for a native build. SYSTEM is the system the program was built for
# (CMAKE_SYSTEM_NAME). A Windows program is started without a full device and without an emptied
# environment, which that system does not offer, and its text streams write each line feed as a
# carriage return and a line feed: the expected texts are changed in that one way (see below).
#
# EXPECTED_OUTPUT names a file that standard output must match byte for byte; without it, standard
# output is not checked (it goes nowhere in the failure cases). EXPECTED_ERROR is the one line
# that standard error must hold, without its line feed; without it, standard error must be empty.
# Both are written with line feeds alone, as a program writes them on every system but Windows.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)

# Writes the file SOURCE to DESTINATION with each line feed written as a carriage return and a line
# feed, and nothing else changed. file(CONFIGURE) writes the line ends it is told on every system,
# but ends every line, the last one too: a last line without a line feed is appended after it. The
# bytes written are then checked against SOURCE's, one by one.
function(write_with_crlf source destination)
  file(READ "${source}" text)
  string(FIND "${text}" "\n" last_line_feed REVERSE)
  math(EXPR last_line_start "${last_line_feed} + 1")
  string(SUBSTRING "${text}" 0 ${last_line_start} lines)
  string(SUBSTRING "${text}" ${last_line_start} -1 last_line)
  file(CONFIGURE OUTPUT "${destination}" CONTENT "${lines}" @ONLY NEWLINE_STYLE CRLF)
  file(APPEND "${destination}" "${last_line}")

  # Bytes as two hexadecimal digits and a blank each, so that "0a " is always a whole line feed.
  file(READ "${source}" source_bytes HEX)
  string(REGEX REPLACE "(..)" "\\1 " wanted "${source_bytes}")
  string(REPLACE "0a " "0d 0a " wanted "${wanted}")
  file(READ "${destination}" written_bytes HEX)
  string(REGEX REPLACE "(..)" "\\1 " written "${written_bytes}")
  if(NOT written STREQUAL wanted)
    message(FATAL_ERROR "${destination} is not ${source} with carriage returns before its line "
                        "feeds:\n  wanted  ${wanted}\n  written ${written}")
  endif()
endfunction()

foreach(required PROGRAM HOW EXPECTED_STATUS ACTUAL_OUTPUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "run_program.cmake needs -D ${required}=...")
  endif()
endforeach()

set(windows FALSE)
if(SYSTEM STREQUAL "Windows")
  set(windows TRUE)
endif()

set(input_file "${ACTUAL_OUTPUT}.input")
file(WRITE "${input_file}" "")
set(output_file "${ACTUAL_OUTPUT}")
set(pipe "")
set(command ${EMULATOR} "${PROGRAM}")
if(HOW STREQUAL "plain" OR HOW STREQUAL "no-memory")
  # The program as it is.
elseif(HOW STREQUAL "through-pipe")
  require_tool("${CAT}" cat coreutils)
  set(pipe COMMAND "${CAT}")
elseif(HOW STREQUAL "with-arguments")
  list(APPEND command --help -v "two words" -)
  set(input_file "${CMAKE_CURRENT_LIST_FILE}")
elseif(HOW STREQUAL "empty-env")
  if(windows)
    string(CONCAT reason "env -i cannot give a Windows program an empty environment: wine, like "
                         "the MSYS2 and Cygwin runtimes, adds the system's variables (SystemRoot "
                         "among them)")
    skip_on_platform("${reason}")
  else()
    require_tool("${ENV}" env coreutils)
    set(command "${ENV}" -i ${command})
  endif()
elseif(HOW STREQUAL "full-device")
  if(windows)
    string(CONCAT reason "Windows has no device that fails every write (the /dev/full that wine "
                         "passes through is Linux's)")
    skip_on_platform("${reason}")
  else()
    require_device(/dev/full "device that fails every write")
    set(output_file /dev/full)
  endif()
elseif(HOW STREQUAL "closed-output")
  require_tool("${SH}" "sh (a POSIX shell)" dash)
  set(command "${SH}" -c "exec \"$@\" >&-" sh ${command})
else()
  message(FATAL_ERROR "run_program.cmake: unknown HOW '${HOW}'")
endif()
if(SKIPPED)
  return()
endif()

# Standard output and standard error go to files rather than variables, so that every byte is
# compared as it was written: a variable loses NUL characters and the carriage return of each
# carriage return and line feed.
set(error_file "${ACTUAL_OUTPUT}.error")
execute_process(
  COMMAND ${LAUNCHER} ${command} ${pipe}
  INPUT_FILE "${input_file}"
  OUTPUT_FILE "${output_file}"
  ERROR_FILE "${error_file}"
  RESULTS_VARIABLE statuses)
list(GET statuses 0 actual_status)

# Each problem is told on standard error as it is found, with the texts shown unchanged (a fatal
# message would re-wrap them); the run then fails once, naming what differed.
set(problems "")

if(NOT actual_status STREQUAL EXPECTED_STATUS)
  message(NOTICE "exit status: expected ${EXPECTED_STATUS}, got ${actual_status}")
  list(APPEND problems "exit status")
endif()

# What a Windows program writes to a text stream, std::cout and std::cerr alike, has each line feed
# written as a carriage return and a line feed; the program itself writes line feeds alone.
if(windows)
  set(line_end "\r\n")
else()
  set(line_end "\n")
endif()

if(DEFINED EXPECTED_ERROR AND NOT EXPECTED_ERROR STREQUAL "")
  set(expected_error "${EXPECTED_ERROR}${line_end}")
else()
  set(expected_error "")
endif()
file(READ "${error_file}" actual_error_bytes HEX)
string(HEX "${expected_error}" expected_error_bytes)
if(NOT actual_error_bytes STREQUAL expected_error_bytes)
  file(READ "${error_file}" actual_error)
  message(NOTICE "standard error differs:\n--- expected ---\n${expected_error}"
                 "--- actual ---\n${actual_error}--- end ---\n"
                 "as bytes, expected: ${expected_error_bytes}\n"
                 "          actual:   ${actual_error_bytes}")
  list(APPEND problems "standard error")
endif()

if(DEFINED EXPECTED_OUTPUT AND NOT EXPECTED_OUTPUT STREQUAL "" AND windows)
  set(converted "${ACTUAL_OUTPUT}.expected")
  write_with_crlf("${EXPECTED_OUTPUT}" "${converted}")
  set(EXPECTED_OUTPUT "${converted}")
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
