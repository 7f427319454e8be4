// Compiled as the program is, in a build whose preset names in ITERATOR_DEMO_PLATFORM_MACRO a macro
// that its compiler or standard library defines, as a nonzero number, and the host's do not:
// _LIBCPP_VERSION for libc++, __aarch64__ for 64-bit ARM, _WIN64 for 64-bit Windows. It fails the
// build where the preset's flag or toolchain file was lost, and the programs were built for the
// host or against its standard library, which every other test would let pass.
#include <cstddef>

#if !(ITERATOR_DEMO_PLATFORM_MACRO)
#error "the compiler does not define the macro that ITERATOR_DEMO_PLATFORM_MACRO names"
#endif
