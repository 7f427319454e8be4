# A compile cache where the machine has one: ccache, where it is found, runs every compile of the
# build (CMAKE_CXX_COMPILER_LAUNCHER), and a compile it has made before, in this build or in
# another clone's, is read from its cache. A launcher named by the user, in the cache or in the
# environment at the first configure, is kept; an empty one turns the cache off
# (CMAKE_CXX_COMPILER_LAUNCHER= cmake --workflow --preset default).
#
# ccache gets three settings from its environment, through the system's env command (or `cmake -E
# env` where there is none, which takes some 7 ms more to start, for each compile), so that the
# build writes no ccache configuration and changes nothing in the user's (Debian 12's ccache 4.7
# cannot take settings on its command line); with them, every compile of a second clone is read
# from the cache:
# - CCACHE_BASEDIR, the source folder: the paths under it, the build folder's among them, are
#   hashed relative to the build folder, so that they are the same in every clone;
# - CCACHE_SLOPPINESS=pch_defines,time_macros, without which ccache compiles anew every source that
#   uses a precompiled header: it cannot see the macros such a header defines, nor whether the
#   source uses __TIME__ or __DATE__, and the program uses neither;
# - CCACHE_INODECACHE=true, with which ccache keeps the hash of each file it reads, by its inode and
#   times, for the compiles after it, rather than read the file again: a precompiled header (some
#   25 MB) is read once, not once for each source that uses it. Where the cache's temporary folder
#   cannot keep them (Windows, a network file system), ccache reads every file as before.
if(PROJECT_IS_TOP_LEVEL AND NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(ITERATOR_DEMO_CCACHE ccache)
  if(ITERATOR_DEMO_CCACHE)
    find_program(ITERATOR_DEMO_CCACHE_ENV env)
    set(env_command ${CMAKE_COMMAND} -E env)
    if(ITERATOR_DEMO_CCACHE_ENV)
      set(env_command ${ITERATOR_DEMO_CCACHE_ENV})
    endif()
    set(ccache_settings CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
                        CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_INODECACHE=true)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${env_command} ${ccache_settings} ${ITERATOR_DEMO_CCACHE}
        CACHE STRING "The command that runs each compile: ccache, found at the first configure")
  endif()
endif()
