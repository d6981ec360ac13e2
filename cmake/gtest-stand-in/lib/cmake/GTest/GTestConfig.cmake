# A stand-in for an installed GoogleTest, for the configure-only check of the
# MSVC paths (scripts/msvc_check.sh): the targets an installation defines,
# with nothing behind them. Never used for a build.
set(GTest_FOUND TRUE)
set(GTEST_FOUND TRUE)
set(GTest_VERSION 1.14.0)
foreach(target gtest gtest_main gmock gmock_main)
  if(NOT TARGET GTest::${target})
    add_library(GTest::${target} INTERFACE IMPORTED)
  endif()
endforeach()
