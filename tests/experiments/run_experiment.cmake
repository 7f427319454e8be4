# Runs the program of one experiment as run.cmake does, which checks its exit status and its empty
# standard error, then compares section 3 of its transcript, after the section's title, with
# README.md's prediction.
#
#   cmake <run.cmake's variables, the command that starts the program> -D SYSTEM=name
#         -D SECTION_TITLE=... -D NEXT_TITLE=... -D EXPECTED_SECTION=file -D ACTUAL_SECTION=file
#         -P run_experiment.cmake
#
# SECTION_TITLE and NEXT_TITLE are the titles of section 3 and section 4 without their line feed.
# EXPECTED_SECTION holds what the program should write between them, from the line feed that ends
# the title; that part of the transcript (STDOUT) goes to ACTUAL_SECTION, and the two files are
# compared byte for byte. SYSTEM is the system the program was built for: a Windows program writes
# each line feed as a carriage return and a line feed, and is compared with that undone, since the
# runs of the program itself check its line ends.

include(${CMAKE_CURRENT_LIST_DIR}/../common/run.cmake)

set(transcript_file ${STDOUT})
file(READ "${transcript_file}" transcript)
if(SYSTEM STREQUAL "Windows")
  string(REPLACE "\r\n" "\n" transcript "${transcript}")
endif()

set(start_text "\n${SECTION_TITLE}")
set(end_text "\n${NEXT_TITLE}")
string(FIND "${transcript}" "${start_text}" start)
if(start EQUAL -1)
  message(FATAL_ERROR "the transcript in ${transcript_file} has no title "
                      "\"${SECTION_TITLE}\"")
endif()
string(LENGTH "${start_text}" start_length)
math(EXPR start "${start} + ${start_length}")
string(SUBSTRING "${transcript}" ${start} -1 section)
string(FIND "${section}" "${end_text}" end)
if(end EQUAL -1)
  message(FATAL_ERROR "the transcript in ${transcript_file} has no title "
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
