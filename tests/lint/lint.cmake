# Runs one of the source checks and fails on anything it reports:
#   clang-format  every C++ file of the project is formatted as .clang-format says
#   clang-tidy    the checks of .clang-tidy, over the program in src/
#   cppcheck      cppcheck's warning, style, performance and portability checks over src/
#
# CTest calls it as
#   cmake -D CHECK=clang-format|clang-tidy|cppcheck -D TOOL=... -D SOURCE_DIR=... -P lint.cmake
#
# TOOL is the checker's path, or a ...-NOTFOUND value when it was not found, which skips the test.
# The files are listed when the check runs, so a new file is checked without configuring again.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../common/skip.cmake)

if(NOT CHECK MATCHES "^(clang-format|clang-tidy|cppcheck)$")
  message(FATAL_ERROR "lint.cmake: unknown CHECK '${CHECK}'")
endif()
require_tool("${TOOL}" ${CHECK} ${CHECK})
if(SKIPPED)
  return()
endif()

if(CHECK STREQUAL "clang-format")
  file(GLOB_RECURSE files "${SOURCE_DIR}/src/*.[ch]pp" "${SOURCE_DIR}/tests/*.[ch]pp")
  set(command "${TOOL}" --style=file --dry-run --Werror ${files})
elseif(CHECK STREQUAL "clang-tidy")
  # The program is C++11; the checks see it as the compiler does in that mode. The headers are
  # checked through main.cpp, which includes them.
  file(GLOB files "${SOURCE_DIR}/src/*.cpp")
  set(command "${TOOL}" --quiet ${files} -- -std=c++11)
elseif(CHECK STREQUAL "cppcheck")
  # The routines take their containers by non-constant reference although they only read them, so
  # that begin() yields the iterator type that walkVector spells out: constParameterReference
  # would have them take a constant one.
  set(command
      "${TOOL}" --quiet --error-exitcode=1 --enable=warning,style,performance,portability
      --language=c++ --std=c++11 "-I${SOURCE_DIR}/src"
      "--suppress=constParameterReference:${SOURCE_DIR}/src/traversals.hpp" "${SOURCE_DIR}/src")
endif()

execute_process(
  COMMAND ${command}
  WORKING_DIRECTORY "${SOURCE_DIR}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)

# A clean check prints nothing, except clang-tidy's count of the warnings it found in the standard
# library's headers and did not show. A checker can report a fault with status 0 (clang-tidy does,
# for a configuration it cannot read), so what it prints counts as much as its status.
string(REGEX REPLACE "(^|\n)[0-9]+ warnings? generated\\.\n" "\\1" reported "${output}")
if(NOT status EQUAL 0 OR NOT reported STREQUAL "")
  message(NOTICE "${output}")
  message(FATAL_ERROR "${CHECK}: ${TOOL} reported problems (exit status ${status})")
endif()
