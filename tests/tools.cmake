# The commands that the tests run through or watch the program with, each with the Debian package
# that brings it: the one list of them. tests/CMakeLists.txt's iterator_demo_find_tool finds each
# and names its package where it is missing (diff, run.cmake finds itself, to show a difference
# where it has one); .ci/run installs them, as this file prints them:
#
#   cmake -P tests/tools.cmake      writes the packages on one line
#
# Each row is a VARIABLE (the tool is found into ITERATOR_DEMO_<VARIABLE>), the command, and its
# package. The compilers and libraries that a preset builds with are .ci/run's, in its table.

set(ITERATOR_DEMO_TOOLS
    "SH sh dash"
    "ENV env coreutils"
    "CAT cat coreutils"
    "DIFF diff diffutils"
    "GIT git git"
    "SCRIPT script bsdutils"
    "VALGRIND valgrind valgrind"
    "STRACE strace strace"
    "CLANG_FORMAT clang-format clang-format"
    "CMAKE_FORMAT cmake-format cmake-format"
    "SHELLCHECK shellcheck shellcheck")

if(CMAKE_SCRIPT_MODE_FILE)
  set(packages "")
  foreach(row IN LISTS ITERATOR_DEMO_TOOLS)
    string(REPLACE " " ";" row "${row}")
    list(GET row 2 package)
    list(APPEND packages ${package})
  endforeach()
  list(REMOVE_DUPLICATES packages)
  list(JOIN packages " " packages)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${packages}")
endif()
