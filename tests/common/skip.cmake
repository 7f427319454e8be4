# Included by the test scripts whose test needs something the machine may lack: a compiler, a
# standard library, a tool, a shell command or a device.
#
# skip_test(reason) reports the test as skipped: CTest recognises the "SKIPPED: " that opens the
# message. Where the environment sets ITERATOR_DEMO_REQUIRE_TOOLS (continuous integration does), a
# missing tool is a fault of the machine, and the test fails instead.
#
# skip_on_platform(reason) reports the test as skipped because the system the program is built for
# lacks the test's mechanism by its nature, as Windows lacks a device that fails every write. No
# installation can bring it, so the skip stays a skip under ITERATOR_DEMO_REQUIRE_TOOLS: that
# variable asks for every tool that CI installs, not for what a system cannot have.
#
# require_tool(path name package) skips the test unless `path`, where the build found `name`,
# exists; the reason names the package that brings it. require_device(path what) does the same for
# a device, which no package brings.
#
# A script goes on after a skip; it is the caller's to return() when SKIPPED is set.

function(skip_test reason)
  if(NOT "$ENV{ITERATOR_DEMO_REQUIRE_TOOLS}" STREQUAL "")
    message(FATAL_ERROR "${reason}; ITERATOR_DEMO_REQUIRE_TOOLS is set, so this fails the test")
  endif()
  message(NOTICE "SKIPPED: ${reason}")
  set(SKIPPED TRUE PARENT_SCOPE)
endfunction()

function(skip_on_platform reason)
  message(NOTICE "SKIPPED: ${reason}")
  set(SKIPPED TRUE PARENT_SCOPE)
endfunction()

function(require_tool path name package)
  if(NOT EXISTS "${path}")
    skip_test("${name} not found (install ${package})")
    set(SKIPPED TRUE PARENT_SCOPE)
  endif()
endfunction()

function(require_device path what)
  if(NOT EXISTS "${path}")
    skip_test("${path} not found: this system has no ${what}")
    set(SKIPPED TRUE PARENT_SCOPE)
  endif()
endfunction()
