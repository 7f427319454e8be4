# Runs the program of one experiment and compares section 3 of its transcript, after the section's
# title, with README.md's prediction.
#
# CTest calls it as
#   cmake -D PROGRAM=... -D EMULATOR=command -D SYSTEM=name -D SECTION_TITLE=... -D NEXT_TITLE=...
#         -D EXPECTED_SECTION=file -D ACTUAL_SECTION=file -P run_experiment.cmake
#
# SECTION_TITLE and NEXT_TITLE are the titles of section 3 and section 4 without their line feed.
# EXPECTED_SECTION holds what the program should write between them, from the line feed that ends
# the title; the part of the actual transcript goes to ACTUAL_SECTION, and the two files are
# compared byte for byte. EMULATOR is the command that a cross build's program is started through,
# empty for a native build. SYSTEM is the system the program was built for: a Windows program writes
# each line feed as a carriage return and a line feed, and is compared with that undone, since the
# runs of the program itself check its line ends.

cmake_minimum_required(VERSION 3.25)

foreach(required PROGRAM SECTION_TITLE NEXT_TITLE EXPECTED_SECTION ACTUAL_SECTION)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "run_experiment.cmake needs -D ${required}=...")
  endif()
endforeach()

if(NOT EXISTS "${PROGRAM}")
  message(FATAL_ERROR "${PROGRAM} was not built: see the build's errors for the experiment's "
                      "copy of the sources")
endif()
set(transcript_file "${ACTUAL_SECTION}.transcript")
execute_process(
  COMMAND ${EMULATOR} "${PROGRAM}"
  OUTPUT_FILE "${transcript_file}"
  RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${PROGRAM} ended with ${status}, not with exit status 0")
endif()
file(READ "${transcript_file}" transcript)
if(SYSTEM STREQUAL "Windows")
  string(REPLACE "\r\n" "\n" transcript "${transcript}")
endif()

set(start_text "\n${SECTION_TITLE}")
set(end_text "\n${NEXT_TITLE}")
string(FIND "${transcript}" "${start_text}" start)
if(start EQUAL -1)
  message(FATAL_ERROR "the transcript of ${PROGRAM} (in ${transcript_file}) has no title "
                      "\"${SECTION_TITLE}\"")
endif()
string(LENGTH "${start_text}" start_length)
math(EXPR start "${start} + ${start_length}")
string(SUBSTRING "${transcript}" ${start} -1 section)
string(FIND "${section}" "${end_text}" end)
if(end EQUAL -1)
  message(FATAL_ERROR "the transcript of ${PROGRAM} (in ${transcript_file}) has no title "
                      "\"${NEXT_TITLE}\" after \"${SECTION_TITLE}\"")
endif()
string(SUBSTRING "${section}" 0 ${end} section)
file(WRITE "${ACTUAL_SECTION}" "${section}")

execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${EXPECTED_SECTION}"
                        "${ACTUAL_SECTION}" RESULT_VARIABLE differs)
if(differs)
  file(READ "${EXPECTED_SECTION}" expected)
  # Told unchanged on standard error first: a fatal message would re-wrap the lines.
  message(NOTICE "section 3 after its title, as README.md predicts it (${EXPECTED_SECTION}):\n"
                 "${expected}\n--- and as the program wrote it (${ACTUAL_SECTION}):\n${section}\n"
                 "--- end")
  message(FATAL_ERROR "the program's section 3 is not README.md's prediction")
endif()
