#!/usr/bin/env bash
# Configures the project as a Windows developer's MSVC build would, with
# clang-cl standing in for cl (cmake/toolchain-clang-cl-check.cmake): once with
# the tests off, once with them on against a stand-in GoogleTest
# installation; checks that a single-configuration build is Release and that
# ctest would run the native, Win32 and end-to-end tests. Configure only: Debian
# has no Windows SDK to build with. Fails when the MSVC paths stop configuring.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
CHECK=$BUILD/msvc-check
rm -rf "$CHECK"
fail=0
configure() {  # name, extra arguments...
  local name=$1; shift
  if ! cmake -S "$ROOT" -B "$CHECK/$name" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-clang-cl-check.cmake" \
       "$@" >"$CHECK-$name.log" 2>&1; then
    echo "the MSVC paths do not configure ($name):"; cat "$CHECK-$name.log"; fail=1; return 1
  fi
  grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$CHECK/$name/CMakeCache.txt" ||
    { echo "a single-configuration build is not Release ($name)"; fail=1; }
  grep -q -- ' -MT ' "$CHECK/$name/CMakeFiles/zorvik_core.dir/flags.make" ||
    { echo "the release does not link the static runtime (/MT) ($name)"; fail=1; }
  echo "configured ($name)"
}
mkdir -p "$CHECK"
configure tests-off -DZORVIK_TESTS=OFF
if configure tests-on -DZORVIK_TESTS=ON -DZORVIK_RUN_TESTS_HERE=ON -DCMAKE_PREFIX_PATH="$ROOT/cmake/gtest-stand-in"; then
  for t in native_tests win_tests e2e_tests; do
    grep -q "$t" "$CHECK/tests-on/CTestTestfile.cmake" || { echo "ctest does not run $t"; fail=1; }
  done
fi
exit $fail
