# Runs the built program under strace and checks that it hands its whole transcript to the system
# in a single write(2) on standard output, and makes no other write.
#
# CTest calls it as
#   cmake -D STRACE=... -D PROGRAM=... -D HOW=plain|through-pipe -D EXPECTED_OUTPUT=...
#         -D WORK_DIR=... -P count_writes.cmake
#
# HOW makes standard output a file or a pipe (see run_program.cmake). STRACE is strace's path, or a
# ...-NOTFOUND value when it was not found, which skips the test.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)

if(NOT EXISTS "${STRACE}")
  skip_test("strace not found (${STRACE})")
  return()
endif()

file(MAKE_DIRECTORY "${WORK_DIR}")
set(LOG "${WORK_DIR}/writes.log")
set(LAUNCHER "${STRACE}" -e trace=write -o "${LOG}")
set(EXPECTED_STATUS 0)
set(ACTUAL_OUTPUT "${WORK_DIR}/transcript.out")
include(${CMAKE_CURRENT_LIST_DIR}/run_program.cmake)

# strace shows each call on a line of its own, such as
#   write(1, "\n  Demonstrating use of STL itera"..., 736) = 736
file(SIZE "${EXPECTED_OUTPUT}" size)
file(READ "${LOG}" log)
string(REGEX MATCHALL "(^|\n)write\\(" writes "${log}")
list(LENGTH writes count)
if(NOT count EQUAL 1 OR NOT log MATCHES "(^|\n)write\\(1, [^\n]*, ${size}\\) = ${size}\n")
  message(NOTICE "${LOG}:\n${log}")
  message(FATAL_ERROR "${HOW} run of ${PROGRAM}: expected one write of ${size} bytes to standard "
                      "output, got ${count} writes")
endif()
