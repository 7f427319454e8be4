# Cross build for 64-bit ARM Linux (Raspberry Pi OS, Linux on Apple silicon) with the GCC that
# Debian and Ubuntu install as g++-aarch64-linux-gnu. The programs it builds, the tests among them,
# are started under qemu-aarch64 (package qemu-user), with the target's libraries from
# /usr/aarch64-linux-gnu, when it is found.
#
#   cmake --preset arm64        (or: cmake -S . -B build/arm64
#                                 -D CMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(arm64_triplet aarch64-linux-gnu)
set(arm64_sysroot /usr/${arm64_triplet})

# The C compiler is GoogleTest's, whose build enables C.
find_program(CMAKE_CXX_COMPILER NAMES ${arm64_triplet}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${arm64_triplet}-gcc REQUIRED)

# Headers, libraries and packages come from the target's own folder, never from the host (the
# host's GoogleTest is built for another processor); programs, such as qemu, come from the host.
set(CMAKE_FIND_ROOT_PATH ${arm64_sysroot})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(ITERATOR_DEMO_QEMU_AARCH64 qemu-aarch64)
  if(ITERATOR_DEMO_QEMU_AARCH64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ITERATOR_DEMO_QEMU_AARCH64} -L ${arm64_sysroot})
  endif()
endif()
