# Remakes the changes in experiments/ after an edit of src/, and shows what it changed in them for
# review: `cmake --build --preset default --target update-experiments`, whose target
# (tests/experiments/CMakeLists.txt) runs this script as
#
#   cmake -D GIT=<git> -D SOURCE_DIR=<top folder> -D STACKS=<file> -D WORK=<folder> -P update.cmake
#
# STACKS holds the experiments of README.md, one a line, each as the names of the changes that its
# test applies, in order. Each change is remade once, where an experiment first applies it, on the
# sources of src/ with the changes before it applied: it is applied as it is; or, where its context
# no longer fits, it is merged, as git merges (git merge-file), with the edit made to src/ since
# the last commit that changed experiments/, whose changes applied to its sources. Where the change
# and the edit touch neighbouring lines, which git merge-file takes for a conflict, the edit is
# carried onto the change by git apply without context (-C0): within each conflict, or else on the
# whole source, or else the change onto the edit; a result is kept only where it makes the same
# change and the same edit, line for line, and the script names that change for review. Then the change is written anew by git diff, with git's three lines of
# context, so that its line numbers and its context are those of src/ as it is now; the script
# ends with git diff of experiments/. A change that conflicts with the edit, or that no longer
# applies after the others, is left as it was and named, and the script fails; the tests then fail
# for it too, and it is mended by hand. Where the edit changed a line that a change takes out, the
# change's lines change too, and so must the page, whose test, Experiment.ChangesShown, says so.
# Run again, the script changes nothing.

cmake_minimum_required(VERSION 3.25)

foreach(variable GIT SOURCE_DIR STACKS WORK)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "update.cmake needs -D ${variable}=..., as its opening comment says")
  endif()
endforeach()
set(experiments ${SOURCE_DIR}/experiments)

# Runs git with the arguments after the keyword ARGS in FOLDER, kept out of any repository around
# it, and sets `status`, `said` (its standard output) and `error`.
function(run_git folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ARGS")
  set(ceiling "$ENV{GIT_CEILING_DIRECTORIES}")
  set(ENV{GIT_CEILING_DIRECTORIES} ${WORK})
  execute_process(
    COMMAND ${GIT} ${arg_ARGS}
    WORKING_DIRECTORY ${folder}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE error_output)
  set(ENV{GIT_CEILING_DIRECTORIES} "${ceiling}")
  set(status
      ${result}
      PARENT_SCOPE)
  set(said
      "${output}"
      PARENT_SCOPE)
  set(error
      "${error_output}"
      PARENT_SCOPE)
endfunction()

file(
  GLOB source_names
  RELATIVE ${SOURCE_DIR}/src
  ${SOURCE_DIR}/src/*)
file(REMOVE_RECURSE ${WORK})

# The sources on which every change applied: those of the last commit that changed experiments/.
execute_process(
  COMMAND ${GIT} log -1 --format=%H -- experiments
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE failed
  OUTPUT_VARIABLE base_commit
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(failed OR NOT base_commit)
  set(base_commit HEAD)
endif()
foreach(source_name IN LISTS source_names)
  execute_process(
    COMMAND ${GIT} show ${base_commit}:src/${source_name}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE failed
    OUTPUT_VARIABLE text)
  if(NOT failed)
    file(WRITE ${WORK}/base/src/${source_name} "${text}")
  endif()

  # A checkout may end the lines with a carriage return and a line feed; the changes do not.
  file(READ ${SOURCE_DIR}/src/${source_name} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  file(WRITE ${WORK}/now/src/${source_name} "${text}")
endforeach()

file(
  GLOB change_names
  RELATIVE ${experiments}
  ${experiments}/*.diff)
foreach(name IN LISTS change_names)
  execute_process(
    COMMAND ${GIT} show ${base_commit}:experiments/${name}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE failed
    OUTPUT_VARIABLE text
    ERROR_QUIET)
  if(NOT failed)
    file(WRITE ${WORK}/base/experiments/${name} "${text}")
  endif()
endforeach()

# Sets `applied` where the change CHANGE applies to the sources in FROM, whose copy in TO it then
# changes; sets `error` to what git says where it does not.
function(apply change from to)
  file(REMOVE_RECURSE ${to})
  file(COPY ${from}/src DESTINATION ${to})
  run_git(${to} ARGS apply ${change})
  set(error
      "${error}"
      PARENT_SCOPE)
  if(status EQUAL 0)
    set(applied
        TRUE
        PARENT_SCOPE)
  else()
    set(applied
        FALSE
        PARENT_SCOPE)
  endif()
endfunction()

# Sets `file_diff` to the change of src/SOURCE_NAME from the text of the file BEFORE to that of
# AFTER, as git diff writes it, without its `index` line, whose object names change with every edit
# of a source; to nothing where the two are the same. Sets `file_lines` to its lines that begin
# with "-" or "+" but for the names of the file: what it changes, wherever it changes it.
function(diff_file before after source_name)
  set(file_diff
      ""
      PARENT_SCOPE)
  set(file_lines
      ""
      PARENT_SCOPE)
  file(READ ${before} before_text)
  file(READ ${after} after_text)
  if(before_text STREQUAL after_text)
    return()
  endif()
  set(folder ${WORK}/diff)
  file(REMOVE_RECURSE ${folder})
  file(WRITE ${folder}/a/src/${source_name} "${before_text}")
  file(WRITE ${folder}/b/src/${source_name} "${after_text}")
  # Every setting that shapes the text is named: a maintainer's own git configuration (another
  # algorithm, other prefixes, blank lines without their blank) must not change the files.
  run_git(
    ${folder}
    ARGS
    -c
    diff.suppressBlankEmpty=false
    diff
    --no-index
    --no-prefix
    --no-color
    --no-ext-diff
    --no-renames
    --diff-algorithm=myers
    --inter-hunk-context=0
    -U3
    a/src/${source_name}
    b/src/${source_name})
  string(REGEX REPLACE "\nindex [^\n]*\n" "\n" said "${said}")
  set(file_diff
      "${said}"
      PARENT_SCOPE)
  string(REGEX REPLACE "\n(---|\\+\\+\\+) [^\n]*" "" lines "\n${said}")
  string(REGEX REPLACE "\n[^-+][^\n]*" "" lines "${lines}")
  set(file_lines
      "${lines}"
      PARENT_SCOPE)
endfunction()

# Sets `merged` where the file TRIED, made from the sources OLD_BEFORE, OLD_AFTER (those with the
# change) and NEW_BEFORE (those with the edit) of src/SOURCE_NAME, makes the same change as
# OLD_AFTER and the same edit: the lines that it takes out and puts in, in order.
function(check_merge tried source_name)
  diff_file(${new_before}/src/${source_name} ${tried} ${source_name})
  set(change_kept "${file_lines}")
  diff_file(${old_after}/src/${source_name} ${tried} ${source_name})
  set(edit_kept "${file_lines}")
  diff_file(${old_before}/src/${source_name} ${old_after}/src/${source_name} ${source_name})
  set(change "${file_lines}")
  diff_file(${old_before}/src/${source_name} ${new_before}/src/${source_name} ${source_name})
  if(change_kept STREQUAL change AND edit_kept STREQUAL file_lines)
    set(merged
        TRUE
        PARENT_SCOPE)
  else()
    set(merged
        FALSE
        PARENT_SCOPE)
  endif()
endfunction()

# Sets `merged` where git merge-file's conflicts between the change and the edit of src/SOURCE_NAME
# can each be resolved by carrying the edit's part of it (from the base's lines to the edit's) onto
# the change's lines by git apply -C0, within the conflict alone, so that the result, in TRIED,
# passes check_merge. A conflict of two insertions at one place, whose order nothing decides, is
# not resolved.
function(merge_by_regions tried source_name)
  set(merged
      FALSE
      PARENT_SCOPE)
  run_git(
    ${WORK}
    ARGS
    merge-file
    -p
    --diff3
    -L
    change
    -L
    base
    -L
    edit
    ${old_after}/src/${source_name}
    ${old_before}/src/${source_name}
    ${new_before}/src/${source_name})
  set(rest "${said}")
  set(result "")
  set(folder ${WORK}/region)
  while(TRUE)
    string(FIND "${rest}" "<<<<<<< change\n" start)
    if(start EQUAL -1)
      string(APPEND result "${rest}")
      break()
    endif()
    string(SUBSTRING "${rest}" 0 ${start} before)
    string(APPEND result "${before}")
    math(EXPR start "${start} + 15")
    string(SUBSTRING "${rest}" ${start} -1 rest)
    set(parts "")
    foreach(marker "||||||| base\n" "=======\n" ">>>>>>> edit\n")
      string(FIND "${rest}" "${marker}" end)
      if(end EQUAL -1)
        return()
      endif()
      string(SUBSTRING "${rest}" 0 ${end} part)
      string(LENGTH "${marker}" length)
      math(EXPR end "${end} + ${length}")
      string(SUBSTRING "${rest}" ${end} -1 rest)
      list(LENGTH parts count)
      file(WRITE ${folder}/${count} "${part}")
      list(APPEND parts ${count})
    endforeach()
    file(READ ${folder}/1 base_part)
    if(base_part STREQUAL "")
      return()
    endif()
    carry(${folder}/1 ${folder}/2 ${folder}/0 ${folder}/resolved ${source_name} UNCHECKED)
    if(NOT merged)
      return()
    endif()
    file(READ ${folder}/resolved resolved)
    string(APPEND result "${resolved}")
  endwhile()
  file(WRITE ${tried} "${result}")
  check_merge(${tried} ${source_name})
  set(merged
      ${merged}
      PARENT_SCOPE)
endfunction()

# Sets `merged` where git apply -C0 applies the change of src/SOURCE_NAME from the file FROM to the
# file TO onto the file ONTO, so that the result, in TRIED, passes check_merge.
function(carry from to onto tried source_name)
  cmake_parse_arguments(PARSE_ARGV 5 arg "UNCHECKED" "" "")
  set(merged
      FALSE
      PARENT_SCOPE)
  diff_file(${from} ${to} ${source_name})
  file(WRITE ${WORK}/carried.diff "${file_diff}")
  set(folder ${WORK}/carry)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder}/src)
  file(COPY_FILE ${onto} ${folder}/src/${source_name})
  run_git(${folder} ARGS apply -C0 ${WORK}/carried.diff)
  if(status EQUAL 0)
    file(COPY_FILE ${folder}/src/${source_name} ${tried})
    if(arg_UNCHECKED)
      set(merged TRUE)
    else()
      check_merge(${tried} ${source_name})
    endif()
    set(merged
        ${merged}
        PARENT_SCOPE)
  endif()
endfunction()

# Sets `remade` to the change that turns the sources in FROM into those in TO.
function(remake from to)
  set(text "")
  foreach(source_name IN LISTS source_names)
    diff_file(${from}/src/${source_name} ${to}/src/${source_name} ${source_name})
    string(APPEND text "${file_diff}")
  endforeach()
  set(remade
      "${text}"
      PARENT_SCOPE)
endfunction()

file(STRINGS ${STACKS} stacks)
set(done "")
set(problems "")
set(carried "")
set(step 0)
foreach(stack IN LISTS stacks)
  string(REPLACE " " ";" stack "${stack}")
  set(old_before ${WORK}/base)
  set(new_before ${WORK}/now)
  set(old_usable TRUE)
  set(applied_before "")
  foreach(name IN LISTS stack)
    math(EXPR step "${step} + 1")
    set(old_after ${WORK}/${step}/old)
    set(new_after ${WORK}/${step}/new)
    set(original ${experiments}/${name})
    if(old_usable)
      set(committed ${WORK}/base/experiments/${name})
      if(NOT EXISTS ${committed})
        set(committed ${original})
      endif()
      apply(${committed} ${old_before} ${old_after})
      set(old_usable ${applied})
    endif()
    if(name IN_LIST done)
      apply(${WORK}/made/${name} ${new_before} ${new_after})
      if(NOT applied)
        string(APPEND problems "${name}, as remade, does not apply after ${applied_before}:\n"
               "${error}")
        break()
      endif()
    else()
      apply(${original} ${new_before} ${new_after})
      if(NOT applied)
        if(NOT old_usable)
          string(APPEND problems "${name} applies neither to src/ after ${applied_before} nor to "
                 "src/ as of ${base_commit}:\n${error}")
          break()
        endif()
        # Each source that the change changes is merged, as git merge-file merges, or, where
        # the change and the edit touch neighbouring lines, as the opening comment says.
        set(conflicts "")
        foreach(source_name IN LISTS source_names)
          set(tried ${new_after}/src/${source_name})
          diff_file(${old_before}/src/${source_name} ${old_after}/src/${source_name} ${source_name})
          if(file_diff)
            run_git(
              ${WORK}
              ARGS
              merge-file
              -p
              ${old_after}/src/${source_name}
              ${old_before}/src/${source_name}
              ${new_before}/src/${source_name})
            file(WRITE ${tried} "${said}")
            if(NOT status EQUAL 0)
              merge_by_regions(${tried} ${source_name})
              if(NOT merged)
                carry(${old_before}/src/${source_name} ${new_before}/src/${source_name}
                      ${old_after}/src/${source_name} ${tried} ${source_name})
              endif()
              if(NOT merged)
                carry(${old_before}/src/${source_name} ${old_after}/src/${source_name}
                      ${new_before}/src/${source_name} ${tried} ${source_name})
              endif()
              if(merged)
                string(APPEND carried "${name}: src/${source_name}, merged by git apply -C0\n")
              else()
                string(APPEND conflicts " src/${source_name}")
              endif()
            endif()
          endif()
        endforeach()
        if(conflicts)
          string(APPEND problems "${name} conflicts with the edit of${conflicts} since "
                 "${base_commit}: mend it by hand\n")
          break()
        endif()
      endif()
      remake(${new_before} ${new_after})
      file(WRITE ${WORK}/made/${name} "${remade}")
      list(APPEND done ${name})
    endif()
    set(old_before ${old_after})
    set(new_before ${new_after})
    string(APPEND applied_before " ${name}")
  endforeach()
endforeach()

set(rewritten "")
foreach(name IN LISTS done)
  file(READ ${WORK}/made/${name} made)
  file(READ ${experiments}/${name} kept)
  if(NOT made STREQUAL kept)
    file(COPY_FILE ${WORK}/made/${name} ${experiments}/${name})
    string(APPEND rewritten " ${name}")
  endif()
endforeach()
if(NOT rewritten)
  set(rewritten " none")
endif()
message(NOTICE
        "Rewritten in experiments/:${rewritten}. The changes of experiments/ since the last "
        "commit:")
execute_process(COMMAND ${GIT} --no-pager diff --stat -- experiments
                WORKING_DIRECTORY ${SOURCE_DIR})
execute_process(COMMAND ${GIT} --no-pager diff -- experiments WORKING_DIRECTORY ${SOURCE_DIR})
if(carried)
  message(NOTICE "Review these in the diff above:\n${carried}")
endif()
if(problems)
  message(FATAL_ERROR "Not remade, and left as they were:\n${problems}")
endif()
