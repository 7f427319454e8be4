# The one reader of README.md, for the tests that check what it shows and what it has the learner
# type: the Quick start, the transcript, the commands of Trying a change, the `git apply` commands
# that make its changes, the lines of those changes that it shows (```diff blocks), and its
# predictions. README.md is read at configure time, and a change to it configures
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

# Sets `part` in the caller to the text of README.md under the heading line HEADING, up to the next
# heading of level 2 or 3, and `part_found` to whether README.md has that heading; where it has
# not, the reason is added to `problems`.
function(iterator_demo_readme_part heading)
  set(part
      ""
      PARENT_SCOPE)
  set(part_found
      FALSE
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
  string(SUBSTRING "${iterator_demo_readme}" ${start} -1 text)
  foreach(next_heading "\n## " "\n### ")
    string(FIND "${text}" "${next_heading}" end)
    if(NOT end EQUAL -1)
      string(SUBSTRING "${text}" 0 ${end} text)
    endif()
  endforeach()
  set(part
      "${text}"
      PARENT_SCOPE)
  set(part_found
      TRUE
      PARENT_SCOPE)
endfunction()

# Sets VARIABLE to the INDEX-th (from 1) fenced block of LANGUAGE (text, cpp, sh, diff) in the
# part of README.md under the heading line HEADING, up to the next heading of level 2 or 3: the
# block's lines without the fences, and without the line feed that ends the last one.
function(iterator_demo_readme_block variable heading language index)
  set(${variable}
      ""
      PARENT_SCOPE)
  iterator_demo_readme_part("${heading}")
  if(NOT part_found)
    set(problems
        "${problems}"
        PARENT_SCOPE)
    return()
  endif()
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

# Sets VARIABLE to the names of the files in experiments/ that the INDEX-th (from 1) `git apply`
# command under the heading line HEADING applies, in order: a code span of the prose,
# `git apply experiments/NAME.diff ...`, run in the clone's top folder, as the learner runs it.
function(iterator_demo_readme_changes variable heading index)
  set(${variable}
      ""
      PARENT_SCOPE)
  iterator_demo_readme_part("${heading}")
  set(opening "`git apply experiments/")
  foreach(counted RANGE 1 ${index})
    string(FIND "${part}" "${opening}" command_start)
    if(command_start EQUAL -1)
      if(part_found)
        string(APPEND problems "README.md has no `git apply` command number ${index} under "
               "\"${heading}\"\n")
      endif()
      set(problems
          "${problems}"
          PARENT_SCOPE)
      return()
    endif()
    math(EXPR command_start "${command_start} + 1")
    string(SUBSTRING "${part}" ${command_start} -1 part)
  endforeach()
  string(FIND "${part}" "`" command_end)
  string(SUBSTRING "${part}" 0 ${command_end} command)
  # A command that the page wraps is one line to the learner's shell.
  string(REPLACE "\n" " " command "${command}")
  if(NOT command MATCHES "^git apply( experiments/[A-Za-z0-9_.-]+[.]diff)+$")
    string(APPEND problems "the command \"${command}\" under \"${heading}\" is not "
           "\"git apply experiments/NAME.diff ...\"\n")
    set(problems
        "${problems}"
        PARENT_SCOPE)
    return()
  endif()
  string(REGEX MATCHALL "[A-Za-z0-9_.-]+[.]diff" names "${command}")
  set(${variable}
      "${names}"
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
