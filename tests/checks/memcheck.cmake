# Runs the built program under valgrind's memcheck and checks that the run is clean: the transcript
# and exit status 0 as in any run, no memory error, and every heap block freed by the time the
# program exits.
#
# CTest calls it as
#   cmake -D VALGRIND=... -D PROGRAM=... -D EXPECTED_OUTPUT=... -D WORK_DIR=... -P memcheck.cmake
#
# VALGRIND is valgrind's path, or a ...-NOTFOUND value when it was not found, which skips the test.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../common/skip.cmake)

require_tool("${VALGRIND}" valgrind valgrind)
if(SKIPPED)
  return()
endif()

file(MAKE_DIRECTORY "${WORK_DIR}")
set(LOG "${WORK_DIR}/memcheck.log")
# Any error, and any block still allocated at exit, whether reachable or not, makes valgrind end
# with status 99 instead of the program's own.
set(LAUNCHER
    "${VALGRIND}" --tool=memcheck --error-exitcode=99 --leak-check=full --show-leak-kinds=all
    --errors-for-leak-kinds=all "--log-file=${LOG}")
set(HOW plain)
set(EXPECTED_STATUS 0)
set(ACTUAL_OUTPUT "${WORK_DIR}/transcript.out")
include(${CMAKE_CURRENT_LIST_DIR}/../common/run_program.cmake)

file(READ "${LOG}" log)
if(NOT log MATCHES "All heap blocks were freed")
  message(NOTICE "${LOG}:\n${log}")
  message(FATAL_ERROR "memcheck: heap blocks were still in use when ${PROGRAM} exited")
endif()
