# Checks that the fenced block of README.md's "What it prints" section is the expected transcript
# as a console shows it: the same lines, each with its trailing blanks, in the same order.
#
# CTest calls it as
#   cmake -D README=.../README.md -D EXPECTED_OUTPUT=.../expected_transcript.txt
#         -P readme_transcript.cmake
#
# The transcript begins with a line feed, so the block begins with an empty line; it ends without
# one, and the line feed that closes the block's last line belongs to the fence. The block's text,
# from the line after its opening fence up to the line feed before its closing fence, must
# therefore be the file's content byte for byte. Only README.md is read for the block: the expected
# transcript is the file that the program's runs are compared with, and nothing here writes it.

cmake_minimum_required(VERSION 3.25)

foreach(required README EXPECTED_OUTPUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "readme_transcript.cmake needs -D ${required}=...")
  endif()
endforeach()

file(READ "${README}" readme)
file(READ "${EXPECTED_OUTPUT}" expected)
# A checkout may end README.md's lines with a carriage return and a line feed; a console shows the
# same lines either way.
string(REPLACE "\r\n" "\n" readme "${readme}")

# The section runs from its heading to the next heading of the same level, or to the end.
set(heading "\n## What it prints\n")
string(FIND "${readme}" "${heading}" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${README} has no section \"## What it prints\"")
endif()
string(LENGTH "${heading}" heading_length)
math(EXPR start "${start} + ${heading_length}")
string(SUBSTRING "${readme}" ${start} -1 section)
string(FIND "${section}" "\n## " next_heading)
if(NOT next_heading EQUAL -1)
  string(SUBSTRING "${section}" 0 ${next_heading} section)
endif()

set(opening "\n```text\n")
string(FIND "${section}" "${opening}" block_start)
if(block_start EQUAL -1)
  message(FATAL_ERROR "the \"What it prints\" section of ${README} has no ```text block")
endif()
string(LENGTH "${opening}" opening_length)
math(EXPR block_start "${block_start} + ${opening_length}")
string(SUBSTRING "${section}" ${block_start} -1 block)
string(FIND "${block}" "\n```" closing)
if(closing EQUAL -1)
  message(FATAL_ERROR "the ```text block of the \"What it prints\" section of ${README} is not "
                      "closed")
endif()
string(SUBSTRING "${block}" 0 ${closing} block)

if(block STREQUAL expected)
  return()
endif()

# Walks both texts line by line, without CMake lists, which would split at semicolons too, to the
# first line that differs.
set(line 1)
while(TRUE)
  string(FIND "${expected}" "\n" expected_end)
  string(FIND "${block}" "\n" block_end)
  string(SUBSTRING "${expected}" 0 ${expected_end} expected_line)
  string(SUBSTRING "${block}" 0 ${block_end} block_line)
  if(NOT expected_line STREQUAL block_line OR expected_end EQUAL -1 OR block_end EQUAL -1)
    break()
  endif()
  math(EXPR expected_end "${expected_end} + 1")
  math(EXPR block_end "${block_end} + 1")
  string(SUBSTRING "${expected}" ${expected_end} -1 expected)
  string(SUBSTRING "${block}" ${block_end} -1 block)
  math(EXPR line "${line} + 1")
endwhile()

if(expected_line STREQUAL block_line AND expected_end EQUAL -1)
  set(expected_line "(none: the transcript ends with line ${line})")
  set(block_line "\"${block_line}\", and more lines follow it")
elseif(expected_line STREQUAL block_line)
  set(expected_line "\"${expected_line}\", and more lines follow it")
  set(block_line "(none: the block ends with line ${line})")
else()
  set(expected_line "\"${expected_line}\"")
  set(block_line "\"${block_line}\"")
endif()
# Told unchanged on standard error first: a fatal message would re-wrap the lines.
message(NOTICE "line ${line} of the transcript (line 1 is the empty one it begins with):\n"
               "  ${EXPECTED_OUTPUT}: ${expected_line}\n"
               "  README.md, \"What it prints\": ${block_line}")
message(FATAL_ERROR "README.md's \"What it prints\" block is not the expected transcript")
