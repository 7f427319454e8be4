# Checks that a build folder's test step runs every test of the folder, so that a green run cannot
# hide a test that a filter left out, or a folder of tests no longer added:
#
#   cmake -D BUILD=build/default -D LABELS=unit,program [-D PRESET=default]
#         -P .ci/every-test-ran.cmake
#
# run in the top folder, after the build, before or after the tests. It reads CTest's own listings: of the folder
# (`ctest --test-dir BUILD --show-only=json-v1`), and of the test preset PRESET, which may filter,
# where one is named. It fails, with a line of its own for each fault, where the preset's listing
# leaves out a test of the folder; where one of the LABELS has no test that runs, as when a folder
# of tests is no longer added; and where a test that runs has a label that LABELS lacks, so that
# LABELS is the whole list of the build's labels. A test that does not run here is added disabled,
# where it is added, with its reason as its command (tests/CMakeLists.txt): this check shows each,
# with its reason, and counts it as not run. Whether the tests that run pass is the test step's own
# status, which fails on any test that fails or cannot start.

cmake_minimum_required(VERSION 3.25)

# Sets OUT to the names of the tests in the listing that the command after it writes, and, for
# each, TEST_<name>_LABELS, TEST_<name>_DISABLED and TEST_<name>_COMMAND in the caller's scope.
function(list_tests out)
  execute_process(
    COMMAND ${ARGN} --show-only=json-v1
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(NOTICE "every-test-ran: FAILED: ${ARGN} --show-only=json-v1 ended with ${status}")
    message(FATAL_ERROR "no listing")
  endif()
  set(names "")
  string(JSON count LENGTH "${listing}" tests)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      string(
        JSON
        name
        GET
        "${listing}"
        tests
        ${index}
        name)
      list(APPEND names "${name}")
      set(labels "")
      set(disabled FALSE)
      string(JSON property_count ERROR_VARIABLE none LENGTH "${listing}" tests ${index} properties)
      if(NOT none AND property_count GREATER 0)
        math(EXPR last_property "${property_count} - 1")
        foreach(property_index RANGE ${last_property})
          string(
            JSON
            property
            GET
            "${listing}"
            tests
            ${index}
            properties
            ${property_index})
          string(JSON property_name GET "${property}" name)
          if(property_name STREQUAL "LABELS")
            string(JSON label_count LENGTH "${property}" value)
            math(EXPR last_label "${label_count} - 1")
            foreach(label_index RANGE ${last_label})
              string(JSON label GET "${property}" value ${label_index})
              list(APPEND labels "${label}")
            endforeach()
          elseif(property_name STREQUAL "DISABLED")
            string(JSON disabled GET "${property}" value)
          endif()
        endforeach()
      endif()
      # A disabled test's command echoes its reason: the last word of the command. GoogleTest's
      # stand-in for a test program not built yet has none.
      set(reason "")
      string(JSON word_count ERROR_VARIABLE no_command LENGTH "${listing}" tests ${index} command)
      if(NOT no_command AND word_count GREATER 0)
        math(EXPR last_word "${word_count} - 1")
        string(
          JSON
          reason
          GET
          "${listing}"
          tests
          ${index}
          command
          ${last_word})
      endif()
      foreach(field labels disabled reason)
        set(TEST_${name}_${field}
            "${${field}}"
            PARENT_SCOPE)
      endforeach()
    endforeach()
  endif()
  set(${out}
      "${names}"
      PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" LABELS "${LABELS}")
list_tests(all ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD})
set(problems "")
if(PRESET)
  list_tests(selected ${CMAKE_CTEST_COMMAND} --preset ${PRESET})
  foreach(name IN LISTS all)
    if(NOT name IN_LIST selected)
      list(APPEND problems "the test preset ${PRESET} leaves out ${name}")
    endif()
  endforeach()
endif()

set(run_count 0)
set(labels_run "")
foreach(name IN LISTS all)
  if(TEST_${name}_disabled)
    message(STATUS "Not run here: ${name}: ${TEST_${name}_reason}")
    continue()
  endif()
  math(EXPR run_count "${run_count} + 1")
  list(APPEND labels_run ${TEST_${name}_labels})
endforeach()
foreach(label IN LISTS LABELS)
  if(NOT label IN_LIST labels_run)
    list(APPEND problems "no test labelled ${label} runs")
  endif()
endforeach()
list(REMOVE_DUPLICATES labels_run)
foreach(label IN LISTS labels_run)
  if(NOT label IN_LIST LABELS)
    list(APPEND problems "tests labelled ${label} run, but LABELS does not name ${label}")
  endif()
endforeach()

if(problems)
  foreach(problem IN LISTS problems)
    message(NOTICE "every-test-ran: FAILED: in ${BUILD}, ${problem}")
  endforeach()
  message(FATAL_ERROR "some tests of ${BUILD} do not run")
endif()
message(STATUS "${BUILD}: ${run_count} tests run, a test of each label (${LABELS}) among them")
