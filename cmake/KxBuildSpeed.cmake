# Build time on a fresh two-core machine: about 120 programs link against libraries that carry full
# debug information, and the test sources are the larger part of what is compiled.
#
# scripts/setup configures a new build folder with CMAKE_UNITY_BUILD=ON: the sources of a library or
# program are compiled eight to a translation unit, which parses the Qt headers an eighth as often
# (the libraries compile in about a fifth of the time). Names local to a source file must therefore
# be unique within its target. A folder configured by hand builds file by file unless asked.
#
# KX_LINKER: the linker every program is linked with. lld links a GUI test in about a third of
# GNU ld's time; without lld the compiler's default is used.
set(KX_LINKER "lld" CACHE STRING "Linker passed as -fuse-ld= (empty: the compiler's default)")
if(KX_LINKER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=${KX_LINKER}" KX_HAVE_LINKER_${KX_LINKER})
  if(KX_HAVE_LINKER_${KX_LINKER})
    add_link_options("-fuse-ld=${KX_LINKER}")
  endif()
endif()

# KX_TEST_FLAGS: compiler flags for the test sources and their support code only, appended after the
# build type's (the last -O and -g win). Tests exercise the libraries and programs, which keep the
# build type's optimisation; the test code itself only needs line tables for a failure's backtrace.
# Not applied to Debug builds, which keep full debug information everywhere.
set(KX_TEST_FLAGS "-O0;-g1" CACHE STRING "Extra compiler flags for test code (a list; empty: none)")
function(kx_test_code target)
  if(KX_TEST_FLAGS AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${target} PRIVATE ${KX_TEST_FLAGS})
  endif()
endfunction()
