# The build's check that a program is compiled in the language mode it is built for.
#
#   iterator_demo_set_language_mode(TARGET STANDARD
#                                   [PRECOMPILE <header>... | PRECOMPILED_WITH OTHER])
#
# builds TARGET in the language mode C++STANDARD, without compiler extensions, with
# language_mode.hpp (beside this file) ahead of each of its sources, which stops the compile where
# the compiler is in another mode: a mode lost on its way to the compiler (a flag that overrides
# it, a property set again) fails the build of that program rather than testing another mode in
# its name.
#
# A precompiled header must be the first thing a source includes, or GCC leaves it unused without
# a word, and MSVC skips what comes before it: so with PRECOMPILE, TARGET gets a precompiled header
# of language_mode.hpp followed by the headers named, and language_mode.hpp reaches its sources as
# the first part of that header. With PRECOMPILED_WITH, TARGET uses the one made for OTHER, which
# must be in the same mode. Either way the check still holds for TARGET: the precompiled header
# was compiled with TARGET's own options, or with OTHER's, and a compiler in another mode rejects
# it, for the macros that the mode defines differ (GCC then compiles the header's text,
# language_mode.hpp first; clang++ stops).

set(iterator_demo_mode_header ${CMAKE_CURRENT_LIST_DIR}/language_mode.hpp)
if(CMAKE_CXX_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")
  set(iterator_demo_mode_include /FI${iterator_demo_mode_header})
else()
  # The path joined to its option, as one argument: a path split at a blank, or read by a shell for
  # its quotes, would name no file.
  set(iterator_demo_mode_include "-include${iterator_demo_mode_header}")
endif()

function(iterator_demo_set_language_mode target standard)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "PRECOMPILED_WITH" "PRECOMPILE")
  set_target_properties(
    ${target}
    PROPERTIES CXX_STANDARD ${standard}
               CXX_STANDARD_REQUIRED ON
               CXX_EXTENSIONS OFF)
  target_compile_definitions(${target} PRIVATE ITERATOR_DEMO_LANGUAGE_MODE=${standard})
  if(arg_PRECOMPILE OR arg_PRECOMPILED_WITH)
    # Named by its folder rather than its path, so that the precompiled header's text, and with it
    # a compile cache's key, is the same in every clone.
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  endif()
  if(arg_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE <language_mode.hpp> ${arg_PRECOMPILE})
  elseif(arg_PRECOMPILED_WITH)
    target_precompile_headers(${target} REUSE_FROM ${arg_PRECOMPILED_WITH})
  else()
    target_compile_options(${target} PRIVATE ${iterator_demo_mode_include})
  endif()
endfunction()
