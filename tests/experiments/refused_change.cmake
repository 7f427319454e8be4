# Builds a change that the compiler must refuse, as the learner's rebuild builds it, and checks that
# the build fails and that its first line naming an error holds the README's words:
#
#   cmake -D BUILD=folder -D CONFIG=config -D TARGET=target -D WORDS=file -P refused_change.cmake
#
# WORDS is a file that holds the words. Any build that fails will do, whatever its tool's exit
# status (make's is not Ninja's); what tells this refusal from another is its first error, which a
# slip in the change that the compiler meets first would change. The build's own lines, the
# compile command among them, name no error. In the C locale, the compilers quote with plain
# apostrophes, as the README does.

cmake_minimum_required(VERSION 3.25)

file(READ ${WORDS} words)
set(ENV{LC_ALL} C)
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD} --config ${CONFIG} --target ${TARGET}
  OUTPUT_VARIABLE said
  ERROR_VARIABLE said
  RESULT_VARIABLE status)
string(REGEX MATCH "[^\n]*: error: [^\n]*" first_error "${said}")
string(FIND "${first_error}" "${words}" at)
if(status EQUAL 0)
  set(problem "the build of ${TARGET} did not fail")
elseif(first_error STREQUAL "")
  set(problem "the build of ${TARGET} failed, but no line of it names an error")
elseif(at EQUAL -1)
  set(problem "the first error of the build of ${TARGET} is not \"${words}\"")
else()
  message(NOTICE "${first_error}")
  return()
endif()
# Told unchanged on standard error first: a fatal message would re-wrap the lines.
message(NOTICE "${said}\n${problem}")
message(FATAL_ERROR "the change was not refused as the README says")
