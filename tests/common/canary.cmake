# iterator_demo_add_canary: a tool shown to find the one known fault of a fixture.
#
# Where a tool's verdict is the only check (memcheck, AddressSanitizer, strace, the linters), every
# other test passes as well where the tool never ran or lost an option. So each such tool also runs,
# with the options of its other runs, on a fixture that holds one known fault, in the faults/ folder
# of its tests, in the test Canary.<Tool>.<Fault>. The canary passes only where the tool writes its
# finding for that fault: the fixture's file, the line where the tool gives one, and the check or
# kind of fault that the tool names, each text written by hand as the tool writes it, never a
# pattern. A tool that complained of something else, such as a fixture it could not find, writes
# none of it, and fails the canary. Where the tool's whole output is its finding, as strace's is,
# the canary compares it whole instead, as any run does (tests/writes).

include_guard(GLOBAL)

# Adds the test NAME, Canary.<Tool>.<Fault>, labelled LABEL, in which the command after COMMAND, a
# tool's run on the fault of FIXTURE (the file that holds it), must end with STATUS and write the
# FINDING texts, one of which names FIXTURE's file. NEEDS and FAILS_BECAUSE are
# iterator_demo_add_run's.
function(iterator_demo_add_canary name label)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "FIXTURE;STATUS;FAILS_BECAUSE" "NEEDS;COMMAND;FINDING")
  if(NOT name MATCHES "^Canary\\.[A-Za-z]+\\.[A-Za-z]+$")
    message(FATAL_ERROR "${name}: a canary is named Canary.<Tool>.<Fault>")
  endif()
  if(NOT EXISTS "${arg_FIXTURE}")
    message(FATAL_ERROR "${name}: the fixture ${arg_FIXTURE} is not found")
  endif()
  get_filename_component(file_name "${arg_FIXTURE}" NAME)
  string(FIND "${arg_FINDING}" "${file_name}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: the finding does not name the fixture's file ${file_name}")
  endif()
  iterator_demo_add_run(
    ${name} ${label}
    ON_BUILD_MACHINE
    STATUS "${arg_STATUS}"
    FINDING ${arg_FINDING}
    FAILS_BECAUSE "${arg_FAILS_BECAUSE}"
    NEEDS ${arg_NEEDS}
    COMMAND ${arg_COMMAND})
endfunction()
