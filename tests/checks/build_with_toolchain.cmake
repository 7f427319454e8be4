# Builds the program with one toolchain in one language mode, every warning an error, then runs it
# and checks its transcript, exit status and silence on standard error.
#
# CTest calls it as
#   cmake -D COMPILER=... -D TOOLCHAIN=gcc-libstdc++|clang-libstdc++|clang-libc++
#         -D MODE=c++17|c++11.no-elide|... -D SOURCE=.../main.cpp -D EXPECTED_OUTPUT=...
#         -D WORK_DIR=... -P build_with_toolchain.cmake
#
# COMPILER is the compiler's path, or a ...-NOTFOUND value when it was not found. TOOLCHAIN names
# the compiler and the standard library, and the test runs only what it names: a gcc toolchain
# only a compiler that says it is GCC, a libstdc++ or libc++ toolchain only a build against that
# library. MODE is the language mode, with ".no-elide" for a build that makes every copy the
# language allows a compiler to leave out.
#
# The test is skipped, with the reason, where the compiler is missing or is not the one named,
# where it cannot build even a program that only includes <iostream> with these options (for a
# standard library or a language mode it lacks), or where that program is built against another
# library. A program that does not build where that one does fails the test.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../common/skip.cmake)

foreach(required COMPILER TOOLCHAIN MODE SOURCE EXPECTED_OUTPUT WORK_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "build_with_toolchain.cmake needs -D ${required}=...")
  endif()
endforeach()

string(REGEX MATCH "^([a-z]+)-(.+)$" matched "${TOOLCHAIN}")
set(compiler_kind "${CMAKE_MATCH_1}")
set(library "${CMAKE_MATCH_2}")
if(compiler_kind STREQUAL "gcc")
  require_tool("${COMPILER}" g++ g++)
else()
  require_tool("${COMPILER}" clang++ clang)
endif()
if(SKIPPED)
  return()
endif()

# A g++ may be another compiler under GCC's name (on macOS it is Apple's clang).
execute_process(COMMAND "${COMPILER}" --version OUTPUT_VARIABLE version ERROR_QUIET)
string(REGEX MATCH "^[^\n]*" version_line "${version}")
if(compiler_kind STREQUAL "gcc" AND (version MATCHES "clang" OR NOT version MATCHES
                                                                  "Free Software Foundation"))
  skip_test("${COMPILER} is not GCC but ${version_line} (install g++)")
  return()
endif()

string(REGEX MATCH "^[^.]+" standard "${MODE}")
set(options -std=${standard} -O2 -Wall -Wextra -Wpedantic -Werror)
if(MODE MATCHES "[.]no-elide$")
  list(APPEND options -fno-elide-constructors)
endif()
if(compiler_kind STREQUAL "clang")
  list(APPEND options -stdlib=${library})
endif()
list(JOIN options " " shown_options)
file(MAKE_DIRECTORY "${WORK_DIR}")

# The probe tells a toolchain that is not there from a program that does not build, and shows which
# standard library the options select.
set(probe "${WORK_DIR}/probe.cpp")
file(WRITE "${probe}" [=[
#include <iostream>
#if defined(_LIBCPP_VERSION)
const char library[] = "libc++";
#elif defined(__GLIBCXX__)
const char library[] = "libstdc++";
#else
const char library[] = "another standard library";
#endif
int main() { std::cout << library; }
]=])
execute_process(
  COMMAND "${COMPILER}" ${options} -o "${WORK_DIR}/probe" "${probe}"
  RESULT_VARIABLE probe_status
  OUTPUT_VARIABLE probe_output
  ERROR_VARIABLE probe_output)
if(NOT probe_status EQUAL 0)
  if(library STREQUAL "libc++")
    set(package "libc++-dev and libc++abi-dev")
  else()
    set(package "g++, which brings libstdc++")
  endif()
  string(CONCAT reason "${COMPILER} ${shown_options} cannot build a program that includes "
                       "<iostream>: the standard library or the language mode is missing "
                       "(install ${package}, or a newer compiler):\n${probe_output}")
  skip_test("${reason}")
  return()
endif()
execute_process(COMMAND "${WORK_DIR}/probe" OUTPUT_VARIABLE probe_library)
if(NOT probe_library STREQUAL library)
  skip_test("${COMPILER} ${shown_options} builds against ${probe_library}, not ${library}")
  return()
endif()

set(program "${WORK_DIR}/iterator-demo")
execute_process(
  COMMAND "${COMPILER}" ${options} -o "${program}" "${SOURCE}"
  RESULT_VARIABLE build_status
  OUTPUT_VARIABLE build_output
  ERROR_VARIABLE build_output)
if(NOT build_status EQUAL 0)
  message(NOTICE "${build_output}")
  message(FATAL_ERROR "${COMPILER} ${shown_options} does not build ${SOURCE}")
endif()

set(PROGRAM "${program}")
set(HOW plain)
set(EXPECTED_STATUS 0)
set(ACTUAL_OUTPUT "${WORK_DIR}/transcript.out")
include(${CMAKE_CURRENT_LIST_DIR}/../common/run_program.cmake)
