# Builds the program with one compiler, standard library and language mode, every warning an
# error, then runs it and checks its transcript, exit status and silence on standard error.
#
# CTest calls it as
#   cmake -D COMPILER=... [-D STDLIB=libc++] -D STANDARD=c++17 -D SOURCE=.../main.cpp
#         -D EXPECTED_OUTPUT=... -D WORK_DIR=... -P build_with_toolchain.cmake
#
# COMPILER is the compiler's path, or a ...-NOTFOUND value when it was not found; STDLIB, when
# given, selects the standard library with -stdlib=. A compiler that is missing, or that cannot
# build with these options even a program that only includes <iostream> (for a standard library or
# a language mode it lacks), skips the test; a program that does not build where that one does
# fails it.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)

foreach(required COMPILER STANDARD SOURCE EXPECTED_OUTPUT WORK_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "build_with_toolchain.cmake needs -D ${required}=...")
  endif()
endforeach()

if(NOT EXISTS "${COMPILER}")
  skip_test("compiler not found (${COMPILER})")
  return()
endif()

set(options -std=${STANDARD} -O2 -Wall -Wextra -Wpedantic -Werror)
if(DEFINED STDLIB AND NOT STDLIB STREQUAL "")
  list(APPEND options -stdlib=${STDLIB})
endif()
list(JOIN options " " shown_options)

file(MAKE_DIRECTORY "${WORK_DIR}")
set(program "${WORK_DIR}/iterator-demo")
execute_process(
  COMMAND "${COMPILER}" ${options} -o "${program}" "${SOURCE}"
  RESULT_VARIABLE build_status
  OUTPUT_VARIABLE build_output
  ERROR_VARIABLE build_output)

if(NOT build_status EQUAL 0)
  # Tell a toolchain that is not there from a program that does not build.
  set(probe "${WORK_DIR}/probe.cpp")
  file(WRITE "${probe}" "#include <iostream>\nint main() { std::cout << \"\"; }\n")
  execute_process(
    COMMAND "${COMPILER}" ${options} -o "${WORK_DIR}/probe" "${probe}"
    RESULT_VARIABLE probe_status
    OUTPUT_VARIABLE probe_output
    ERROR_VARIABLE probe_output)
  if(NOT probe_status EQUAL 0)
    string(CONCAT reason "${COMPILER} ${shown_options} cannot build a program that includes "
                         "<iostream>:\n${probe_output}")
    skip_test("${reason}")
    return()
  endif()
  message(NOTICE "${build_output}")
  message(FATAL_ERROR "${COMPILER} ${shown_options} does not build ${SOURCE}")
endif()

set(PROGRAM "${program}")
set(HOW plain)
set(EXPECTED_STATUS 0)
set(ACTUAL_OUTPUT "${WORK_DIR}/transcript.out")
include(${CMAKE_CURRENT_LIST_DIR}/run_program.cmake)
