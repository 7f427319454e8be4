# The one reader of README.md, for the tests that check what it shows and what it has the learner
# type: the Quick start, the transcript, the commands and the changes (```diff blocks) of Things to
# try, and its predictions. README.md is read at configure time, and a change to it configures
# again.
#
# A text that is not where a test looks for it never stops the configuration: the reason is added
# to the variable `problems` (lines of text, never a list: C++ is full of semicolons), and the test
# that needed the text fails with it.

# Run as a script, as .ci/run runs it, it writes the Quick start's commands to the file OUTPUT:
#
#   cmake -D OUTPUT=file -P tests/docs/readme.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
  get_filename_component(ITERATOR_DEMO_README ${CMAKE_CURRENT_LIST_DIR}/../../README.md ABSOLUTE)
else()
  set(ITERATOR_DEMO_README ${PROJECT_SOURCE_DIR}/README.md)
  set_property(
    DIRECTORY
    APPEND
    PROPERTY CMAKE_CONFIGURE_DEPENDS ${ITERATOR_DEMO_README})
endif()
file(READ ${ITERATOR_DEMO_README} iterator_demo_readme)
# A checkout may end the lines with a carriage return and a line feed.
string(REPLACE "\r\n" "\n" iterator_demo_readme "${iterator_demo_readme}")

# Sets VARIABLE to the INDEX-th (from 1) fenced block of LANGUAGE (text, cpp, sh, diff) in the
# part of README.md under the heading line HEADING, up to the next heading of level 2 or 3: the
# block's lines without the fences, and without the line feed that ends the last one.
function(iterator_demo_readme_block variable heading language index)
  set(${variable}
      ""
      PARENT_SCOPE)
  string(FIND "${iterator_demo_readme}" "\n${heading}\n" start)
  if(start EQUAL -1)
    string(APPEND problems "README.md has no heading \"${heading}\"\n")
    set(problems
        "${problems}"
        PARENT_SCOPE)
    return()
  endif()
  string(LENGTH "\n${heading}" skip)
  math(EXPR start "${start} + ${skip}")
  string(SUBSTRING "${iterator_demo_readme}" ${start} -1 part)
  foreach(next_heading "\n## " "\n### ")
    string(FIND "${part}" "${next_heading}" end)
    if(NOT end EQUAL -1)
      string(SUBSTRING "${part}" 0 ${end} part)
    endif()
  endforeach()
  set(opening "\n```${language}\n")
  string(LENGTH "${opening}" opening_length)
  foreach(counted RANGE 1 ${index})
    string(FIND "${part}" "${opening}" block_start)
    if(block_start EQUAL -1)
      string(APPEND problems
             "README.md has no ```${language} block number ${index} under \"${heading}\"\n")
      set(problems
          "${problems}"
          PARENT_SCOPE)
      return()
    endif()
    math(EXPR block_start "${block_start} + ${opening_length}")
    string(SUBSTRING "${part}" ${block_start} -1 part)
  endforeach()
  string(FIND "${part}" "\n```" block_end)
  if(block_end EQUAL -1)
    string(APPEND problems
           "a ```${language} block under \"${heading}\" in README.md is not closed\n")
    set(problems
        "${problems}"
        PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${part}" 0 ${block_end} block)
  set(${variable}
      "${block}"
      PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  set(problems "")
  iterator_demo_readme_block(quick_start "## Quick start" sh 1)
  if(problems)
    message(NOTICE "readme.cmake: FAILED: ${problems}")
    message(FATAL_ERROR "README.md's Quick start was not found")
  endif()
  file(WRITE ${OUTPUT} "${quick_start}\n")
endif()
