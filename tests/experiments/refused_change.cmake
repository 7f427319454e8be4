# Builds a change that the compiler must refuse, as the learner's rebuild builds it, and checks that
# the build fails and that its first line naming an error holds the README's words:
#
#   cmake -D BUILD=folder -D CONFIG=config -D TARGET=target -D WORDS=file [-D ONLY=ON]
#         -P refused_change.cmake
#
# WORDS is a file that holds the words. Any build that fails will do, whatever its tool's exit
# status (make's is not Ninja's); what tells this refusal from another is its first error, which a
# slip in the change that the compiler meets first would change. With ONLY, that error must be the
# only one, so that a slip that the compiler meets later (a statement without its ";") fails too;
# in C++11, where no library template goes on to fail after it, each change makes one error alone.
# The build's own lines, the compile command among them, name no error. In the C locale, the
# compilers quote with plain apostrophes, as the README does.

cmake_minimum_required(VERSION 3.25)

file(READ ${WORDS} words)
set(ENV{LC_ALL} C)
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD} --config ${CONFIG} --target ${TARGET}
  OUTPUT_VARIABLE said
  ERROR_VARIABLE said
  RESULT_VARIABLE status)
string(REGEX MATCHALL "[^\n]*: error: [^\n]*" errors "${said}")
set(first_error "")
list(LENGTH errors error_count)
if(error_count GREATER 0)
  list(GET errors 0 first_error)
endif()
string(FIND "${first_error}" "${words}" at)
if(status EQUAL 0)
  set(problem "the build of ${TARGET} did not fail")
elseif(first_error STREQUAL "")
  set(problem "the build of ${TARGET} failed, but no line of it names an error")
elseif(at EQUAL -1)
  set(problem "the first error of the build of ${TARGET} is not \"${words}\"")
elseif(ONLY AND error_count GREATER 1)
  set(problem "the build of ${TARGET} has ${error_count} errors, not the one alone")
else()
  message(NOTICE "${first_error}")
  return()
endif()
# Told unchanged on standard error first: a fatal message would re-wrap the lines.
message(NOTICE "${said}\n${problem}")
message(FATAL_ERROR "the change was not refused as the README says")
