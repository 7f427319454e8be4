# The build's check that it is for the platform its preset names: where ITERATOR_DEMO_PLATFORM_MACRO
# names a macro, the compiler, with the build's flags and toolchain file, must define it as a
# nonzero number, or the configuration stops, with one line that says so. The presets name a macro
# that their compiler or standard library defines, and the host's do not: _LIBCPP_VERSION for
# libc++, __aarch64__ for 64-bit ARM, _WIN64 for 64-bit Windows. A preset whose flag or toolchain
# file was lost, and whose programs would be built for the host or against its standard library,
# which every test would let pass, stops here. Guard.PlatformMacroNotDefined (tests/program) shows
# it stop, in platform_guard/, a project that holds nothing else.

if(ITERATOR_DEMO_PLATFORM_MACRO)
  include(CheckCXXSourceCompiles)
  set(macro ${ITERATOR_DEMO_PLATFORM_MACRO})
  check_cxx_source_compiles("#include <cstddef>\n#if !(${macro})\n#error\n#endif\nint main() {}"
                            ITERATOR_DEMO_DEFINES_${macro})
  if(NOT ITERATOR_DEMO_DEFINES_${macro})
    # Checked anew at the next configuration, which may have the flags that were missing.
    unset(ITERATOR_DEMO_DEFINES_${macro} CACHE)
    # The line told unchanged: a fatal message would wrap it.
    message(
      NOTICE
      "platform_check.cmake: the compiler does not define ${macro}, "
      "which ITERATOR_DEMO_PLATFORM_MACRO names, so this build is not for its preset's platform: "
      "configure afresh with the preset's own flags and toolchain file "
      "(cmake --preset NAME --fresh)")
    message(FATAL_ERROR "the platform check failed, as the line above says")
  endif()
endif()
