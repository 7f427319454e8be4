# Runs the built program under strace and checks that it hands its whole transcript to the system
# in a single write(2) on standard output, and makes no other write.
#
# CTest calls it as
#   cmake -D STRACE=... -D CAT=... -D PROGRAM=... -D HOW=plain|through-pipe
#         -D EXPECTED_OUTPUT=... -D WORK_DIR=... -P count_writes.cmake
#
# HOW makes standard output a file or a pipe into cat (see run_program.cmake). STRACE and CAT are
# the tools' paths, or ...-NOTFOUND values when they were not found, which skip the test.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../common/skip.cmake)

require_tool("${STRACE}" strace strace)
if(HOW STREQUAL "through-pipe")
  require_tool("${CAT}" cat coreutils)
endif()
if(SKIPPED)
  return()
endif()

file(MAKE_DIRECTORY "${WORK_DIR}")
set(LOG "${WORK_DIR}/writes.log")
set(LAUNCHER "${STRACE}" -e trace=write -o "${LOG}")
set(EXPECTED_STATUS 0)
set(ACTUAL_OUTPUT "${WORK_DIR}/transcript.out")
include(${CMAKE_CURRENT_LIST_DIR}/../common/run_program.cmake)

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
