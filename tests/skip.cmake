# Included by the test scripts whose test needs a program that may be missing: a compiler, a
# standard library or an analysis tool.
#
# skip_test(reason) reports the test as skipped: CTest recognises the "SKIPPED: " that opens the
# message. Where the environment sets ITERATOR_DEMO_REQUIRE_TOOLS (continuous integration does), a
# missing program is a fault of the machine, and the test fails instead.
#
# The script goes on after the call; it is the caller's to return().

function(skip_test reason)
  if(NOT "$ENV{ITERATOR_DEMO_REQUIRE_TOOLS}" STREQUAL "")
    message(FATAL_ERROR "${reason}; ITERATOR_DEMO_REQUIRE_TOOLS is set, so this fails the test")
  endif()
  message(NOTICE "SKIPPED: ${reason}")
endfunction()
