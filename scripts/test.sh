#!/usr/bin/env bash
# Builds everything and runs every test: native unit tests (with sanitizers),
# bounded fuzzing, a clang check, the release package, Win32 unit tests and
# end-to-end tests under Wine, the soak, the 144-dpi tests and the two-monitor
# tests on Xorg's dummy driver. Ends with "N passed, N failed".
#
# Order: the native help-page tool and the cross build first, at full speed;
# then the Wine lanes start side by side in the background, each on an X
# server, Wine prefix, wineserver and copy of the binaries of its own: the
# Win32 and end-to-end tests in ZORVIK_SHARDS shards balanced by the per-test
# times in scripts/test-times.tsv, the soak, 144 dpi and two monitors. While
# they run, the clang check, the fuzzing, the native tests and the package
# run at the lowest priority. Every step and lane prints its time.
set -uo pipefail
. "$(dirname "$0")/lib.sh"

RESULTS="$BUILD/results"
LANES="$BUILD/lanes"
# The per-test times the shards are balanced by: this machine's last run's,
# kept in the cache outside the clone (a run leaves the tracked files as
# they were), else the committed ones; scripts/refresh_test_times.sh copies
# the cache's into scripts/test-times.tsv when wanted.
TIMES="$ZORVIK_CACHE/test-times.tsv"
mkdir -p "$ZORVIK_CACHE"
[ -f "$TIMES" ] || cp "$ROOT/scripts/test-times.tsv" "$TIMES"
# Eight shards, measured on a 2-core machine: with little other load the
# Wine lanes took 140 s with 4 shards, 104 s with 6 and 80 s with 8, where
# the soak lane (60 s of soak) bounds them; with other builds and tests
# loading the machine, 249 s with 2, 216-232 s with 4, 202 s with 6, 182 s
# with 8 and 158 s with 12, where more of the tests that still wait by the
# clock failed. The tests spend much of their time in the X server and
# wineserver, so more shards than cores pay.
SHARDS=${ZORVIK_SHARDS:-8}
rm -rf "$RESULTS" "$LANES"; mkdir -p "$RESULTS" "$LANES"
STARTED=$SECONDS
FAILED_STEPS=()
# Test runs that failed without writing their report (a crash, a time-out),
# one line each; lanes in the background append to it too.
NO_REPORT="$RESULTS/no-report.txt"
: >"$NO_REPORT"

reports() { find "$RESULTS" -maxdepth 1 -name '*.xml' 2>/dev/null | wc -l; }
no_reports() { wc -l <"$NO_REPORT"; }

step() {  # name, command...
  local name=$1; shift
  log "$name"
  local before missing fuzzFailed=${FUZZ_FAILED:-0}
  before=$(reports); missing=$(no_reports)
  local started=$SECONDS rc=0
  "$@" || rc=$?
  echo "($name: $((SECONDS - started)) s)"
  if [ $rc -ne 0 ]; then
    FAILED_STEPS+=("$name")
    # A step that failed before any of its tests could report counts as a failure itself.
    if [ "$(reports)" -eq "$before" ] && [ "$(no_reports)" -eq "$missing" ] &&
       [ "${FUZZ_FAILED:-0}" -eq "$fuzzFailed" ]; then echo "$name" >>"$NO_REPORT"; fi
  fi
  return $rc
}

# Runs one test binary that writes a GoogleTest report to $1; a failed run
# that left no report is remembered, so that it counts as failed.
gtest_run() {  # report file, command...
  local xml=$1; shift
  rm -f "$xml"
  "$@"
  local rc=$?
  # No report is a failure whatever the exit code: a program that exits 0
  # without writing one proved nothing.
  if [ ! -s "$xml" ]; then
    echo "no report from: $* (exit code $rc)"
    echo "${LANE_NAME:+$LANE_NAME: }$(basename "$xml" .xml) (exit code $rc, no report)" >>"$NO_REPORT"
    [ $rc -eq 0 ] && rc=1
  fi
  return $rc
}

# Runs a Windows test binary under Wine in the lane's folder of binaries:
# report file, hang guard in seconds, arguments...
wine_gtest() {
  local xml=$1 guard=$2; shift 2
  gtest_run "$xml" bash -c 'cd "$1" && xml=$(winepath -w "$2") && shift 2 &&
      exec timeout "$0" wine "$@" --gtest_brief=1 --gtest_output="xml:$xml"' \
    "$guard" "$LANE_BIN" "$xml" "$@" </dev/null
}

install_deps || { echo "could not install the packages"; exit 1; }

# ---------------------------------------------------------------------------
# What the Wine lanes need, at full speed.
# ---------------------------------------------------------------------------
step "help-page tool (native build of the core)" build_native zorvik_make_help
export ZORVIK_MAKE_HELP="$NATIVE_BUILD/zorvik_make_help"
step "cross build (MinGW-w64)" build_windows wine_test_binaries
CROSS_BUILT=$?

# ---------------------------------------------------------------------------
# Wine lanes: each a background job with a log of its own.
# ---------------------------------------------------------------------------
LANE_NAMES=(); LANE_PIDS=()
# Stopped by hand (Ctrl-C): the lanes in the background stop too, each
# ending its Wine processes and X server.
interrupted() {
  trap - INT TERM
  echo; echo "interrupted: stopping the Wine lanes"
  [ ${#LANE_PIDS[@]} -gt 0 ] && kill -TERM "${LANE_PIDS[@]}" 2>/dev/null
  [ -n "${PRIORITY_PID:-}" ] && kill "$PRIORITY_PID" 2>/dev/null
  wait
  # (a Wine process the lane was starting when it stopped may have started
  # its prefix's wineserver again)
  local name
  for name in "${LANE_NAMES[@]}"; do
    [ -d "$LANES/$name/prefix" ] && WINEPREFIX="$LANES/$name/prefix" wineserver -k 2>/dev/null
  done
  exit 130
}
trap interrupted INT TERM

# Sets up the lane's folder: LANE_DIR, LANE_BIN (a copy of the binaries: the
# tests write pictures beside themselves and start the zorvik.exe beside
# them), LANE_RESULTS (its reports).
lane_setup() {  # name
  LANE_NAME=$1 LANE_DIR="$LANES/$1" LANE_BIN="$LANES/$1/bin" LANE_RESULTS="$RESULTS/lanes/$1"
  mkdir -p "$LANE_BIN" "$LANE_RESULTS"
  cp "$BUILD/win"/{zorvik.exe,win_tests.exe,e2e_tests.exe,version_window.exe,zorvik_planted.dll} "$LANE_BIN/" &&
    cp -r "$BUILD/win/help" "$LANE_BIN/"
}

# Starts a lane in the background, with its log in $LANES/NAME.log and its
# time in $LANES/NAME.seconds.
lane_start() {  # name, function...
  local name=$1; shift
  mkdir -p "$LANES/$name"
  (
    started=$SECONDS rc=0
    # Every way out (an interrupt too) stops what the lane started.
    trap 'stop_wine; stop_xvfb; stop_xorg; echo $((SECONDS - started)) $SECONDS >"$LANES/$LANE_NAME.seconds"' EXIT
    lane_setup "$name" || exit 1
    "$@" || rc=$?
    exit $rc
  ) >"$LANES/$name.log" 2>&1 </dev/null &
  LANE_NAMES+=("$name"); LANE_PIDS+=($!)
}

# A lane on an Xvfb and in a Wine prefix of its own.
on_xvfb() {  # function...
  start_xvfb 1280x800x24 "$LANE_DIR/xvfb.log" && prepare_prefix "$LANE_DIR/prefix" && "$@"
}

# The soak: the real program under random use for ZORVIK_SOAK_SECONDS (60 s
# here; scripts/soak.sh runs it longer).
export ZORVIK_SOAK_SECONDS=${ZORVIK_SOAK_SECONDS:-60}
run_soak() {
  wine_gtest "$LANE_RESULTS/soak.xml" $((ZORVIK_SOAK_SECONDS + 120)) e2e_tests.exe --gtest_filter="SoakTest.*"
}

# The main window at 144 dpi: the same program in a prefix whose screen
# reports 144 dots per inch.
run_dpi_tests() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f </dev/null >/dev/null 2>&1
  wineserver -k; timeout 30 wineserver -w
  wineserver -p 600 </dev/null >/dev/null 2>&1
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
  # The tests check that the screen reports 144 dpi before anything counts.
  ZORVIK_EXPECT_DPI=144 wine_gtest "$LANE_RESULTS/dpi144.xml" 180 e2e_tests.exe --gtest_filter="DpiTest.*"
}

# Two monitors on Xorg's dummy driver, which picks its display number itself.
XORG_PID=""
stop_xorg() { [ -n "$XORG_PID" ] && kill "$XORG_PID" 2>/dev/null && wait "$XORG_PID" 2>/dev/null; XORG_PID=""; }
run_two_monitor_tests() {
  start_x_server XORG_PID "$LANE_DIR/xorg.out" Xorg -config "$ROOT/scripts/xorg-dummy-two-monitors.conf" \
    -logfile "$LANE_DIR/Xorg.log" -nolisten tcp -noreset -novtswitch -sharevts || return 1
  # A second monitor left of the primary: negative coordinates.
  # (Wine sees the left monitor only when it is first placed right and then moved.)
  xrandr --output DUMMY0 --mode 800x600 --pos 0x0 --primary &&
  xrandr --addmode DUMMY1 640x480 && xrandr --output DUMMY1 --mode 640x480 --pos 800x0 &&
  xrandr --output DUMMY1 --pos 0x0 --output DUMMY0 --pos 640x0 --primary || return 1
  xrandr | grep ' connected'
  prepare_prefix "$LANE_DIR/prefix"
  # Wine sometimes reads the monitor layout before it settles; the tests
  # skip when they see one monitor, so try again a couple of times.
  local try rc xml="$LANE_RESULTS/two-monitors.xml"
  for try in 1 2 3; do
    wine_gtest "$xml" 300 win_tests.exe --gtest_filter="TwoMonitors*"
    rc=$?
    grep -q '<skipped' "$xml" 2>/dev/null || return $rc
    echo "(Wine saw one monitor; trying again)"; sleep 1
  done
  echo "Wine never saw two monitors"; return 1
}
two_monitor_lane() { run_two_monitor_tests; local rc=$?; stop_wine; stop_xorg; return $rc; }

# One shard: the Win32 tests of its list, then the end-to-end tests of its
# list. Each run's hang guard is well beyond the time the list should take.
# Shard 1 lists the tests and deals them out first; the other shards get
# their X servers and prefixes ready meanwhile, and wait for the lists.
PLAN="$LANES/plan"
run_shard() {  # number
  local k=$1 rc=0 binary seconds
  if [ "$k" -eq 1 ]; then
    if plan_shards >"$PLAN/plan.log" 2>&1; then touch "$PLAN/ready"; else touch "$PLAN/failed"; fi
  fi
  # (shard 1 ending early, its set-up failed, is the end of the wait too)
  while [ ! -f "$PLAN/ready" ] && [ ! -f "$PLAN/failed" ] && [ ! -f "$LANES/shard1.seconds" ]; do sleep 0.2; done
  if [ ! -f "$PLAN/ready" ]; then
    echo "no shard lists: the tests could not be listed (see $PLAN/plan.log)"
    [ "$k" -eq 1 ] && { cat "$PLAN/plan.log"; return 1; }
    return 0
  fi
  for binary in win_tests e2e_tests; do
    [ -f "$PLAN/$k/$binary.flags" ] || continue
    cp "$PLAN/$k/$binary.flags" "$LANE_BIN/"
    seconds=$(cat "$PLAN/$k/$binary.seconds")
    wine_gtest "$LANE_RESULTS/${binary%_tests}-shard$k.xml" $((240 + 3 * seconds)) "$binary.exe" \
      --gtest_flagfile="$binary.flags" || rc=1
  done
  return $rc
}

# The test names, from the binaries themselves; then the shards' lists.
plan_shards() {
  local rc=0 binary filter
  for binary in win_tests e2e_tests; do
    case $binary in win_tests) filter='-TwoMonitors*' ;; *) filter='-SoakTest.*' ;; esac
    (cd "$LANE_BIN" && timeout 120 wine "$binary.exe" --gtest_list_tests --gtest_filter="$filter" </dev/null) \
      >"$PLAN/$binary.list" || rc=1
    python3 "$ROOT/scripts/shards.py" names "$PLAN/$binary.list" >"$PLAN/$binary.names" || rc=1
    [ -s "$PLAN/$binary.names" ] || { echo "no tests listed by $binary.exe"; rc=1; }
  done
  [ $rc -eq 0 ] && python3 "$ROOT/scripts/shards.py" plan "$TIMES" "$SHARDS" "$PLAN" \
    win_tests="$PLAN/win_tests.names" e2e_tests="$PLAN/e2e_tests.names"
}

# Waits for every lane; prints each one's time, and the log of one that failed.
wait_lanes() {
  local i name rc seconds
  for i in "${!LANE_NAMES[@]}"; do
    name=${LANE_NAMES[$i]}
    rc=0; wait "${LANE_PIDS[$i]}" || rc=$?
    seconds=$(cut -d' ' -f1 "$LANES/$name.seconds" 2>/dev/null || echo "?")
    if [ $rc -eq 0 ]; then
      echo "($name: passed, $seconds s)"
      continue
    fi
    FAILED_STEPS+=("$name")
    log "$name failed (exit code $rc); its log ($LANES/$name.log):"
    tail -n 400 "$LANES/$name.log"
    echo "($name: failed, $seconds s)"
    # A lane that ended without any report counts as a failure itself.
    if [ -z "$(find "$RESULTS/lanes/$name" -name '*.xml' 2>/dev/null)" ] && ! grep -q "^$name: " "$NO_REPORT"; then
      echo "$name (exit code $rc)" >>"$NO_REPORT"
    fi
  done
}

# Every test dealt to a shard, and every 144-dpi test, has a result in its
# lane's report; each one without is named and counts as a failure.
check_lane_results() {
  local k binary flags report missing dpiFlags
  [ -f "$PLAN/ready" ] || return 0
  for k in $(seq "$SHARDS"); do
    for binary in win_tests e2e_tests; do
      flags="$PLAN/$k/$binary.flags"
      [ -f "$flags" ] || continue
      report="$RESULTS/lanes/shard$k/${binary%_tests}-shard$k.xml"
      missing=$(python3 "$ROOT/scripts/shards.py" check "$flags" "$report")
      [ -n "$missing" ] && while IFS= read -r t; do
        echo "shard$k: no result for $binary $t"; echo "shard$k: $t (no result)" >>"$NO_REPORT"
      done <<<"$missing"
    done
  done
  dpiFlags="$PLAN/dpi144.flags"
  echo "--gtest_filter=$(grep '^DpiTest\.' "$PLAN/e2e_tests.names" | paste -sd:)" >"$dpiFlags"
  missing=$(python3 "$ROOT/scripts/shards.py" check "$dpiFlags" "$RESULTS/lanes/dpi144/dpi144.xml")
  [ -n "$missing" ] && while IFS= read -r t; do
    echo "dpi144: no result for $t"; echo "dpi144: $t (no result)" >>"$NO_REPORT"
  done <<<"$missing"
  return 0
}

if [ "$CROSS_BUILT" -eq 0 ]; then
  log "Wine lanes in the background: $SHARDS shards of the Win32 and end-to-end tests, soak, 144 dpi, two monitors"
  WINE_STARTED=$SECONDS
  mkdir -p "$PLAN"
  for k in $(seq "$SHARDS"); do lane_start "shard$k" on_xvfb run_shard "$k"; done
  lane_start soak on_xvfb run_soak
  lane_start dpi144 on_xvfb run_dpi_tests
  if command -v Xorg >/dev/null && [ -f /usr/lib/xorg/modules/drivers/dummy_drv.so ]; then
    lane_start two-monitors two_monitor_lane
  fi
fi

# ---------------------------------------------------------------------------
# Meanwhile, at the lowest priority: the Wine lanes spend much time waiting.
# ---------------------------------------------------------------------------
renice -n 19 -p $$ >/dev/null
# Once the lanes are done, what is left here runs at normal priority again:
# on a machine that other work keeps busy, the lowest priority would starve
# it. (Raising a priority needs root, which the test command has for
# apt-get; without it the steps just stay low.)
# (Linux keeps a priority per thread: a pool's threads made while the step
# ran low would go on starting low children, so every thread is named.)
threads_of() { ls "/proc/$1/task" 2>/dev/null || echo "$1"; }
descendants() { local p; for p in $(pgrep -P "$1"); do threads_of "$p"; descendants "$p"; done; }
restore_priority() {
  local pid pass
  for pid in "$@"; do tail --pid="$pid" -f /dev/null; done
  # The shell first, so that what it starts from now on runs normally; then
  # what it started before, twice, for a child it started meanwhile.
  renice -n 0 -p "$MAIN_PID" >/dev/null 2>&1 || return 0
  for pass in 1 2; do
    # shellcheck disable=SC2046
    renice -n 0 -p $(descendants "$MAIN_PID") >/dev/null 2>&1
  done
  return 0
}
MAIN_PID=$$
PRIORITY_PID=""
if [ ${#LANE_PIDS[@]} -gt 0 ]; then
  restore_priority "${LANE_PIDS[@]}" &
  PRIORITY_PID=$!
fi

# Fuzzing: every target for a bounded time; no input may crash, hang, read
# out of bounds or break the target's invariants. A finding is kept under
# build/fuzz/ and fails the run. The targets run in the background while the
# steps below do, in two lanes (one per core), each lane's targets one after
# another: each lane fuzzes FUZZ_SECONDS in all (30 s, as two targets did
# side by side before; the step takes about 35-45 s with the targets' starts),
# shared out among its targets as below (their seconds at 30): the larger
# parsers get more. Each target starts from its corpus kept in the cache
# (ZORVIK_CACHE/fuzz-corpus/TARGET, where what it finds goes) and its seeds in
# tests/fuzz/seeds/TARGET (only read).
FUZZ_SECONDS=${FUZZ_SECONDS:-30}
FUZZ_LANES=("format_fuzz:13 version_fuzz:10 api_list_fuzz:4 dollar_fuzz:3"
            "settings_fuzz:14 framework_fuzz:8 utf8_fuzz:8")
FUZZ_CORPUS=$ZORVIK_CACHE/fuzz-corpus
# A corpus grown past this many inputs is merged into the fewest that reach
# the same code before its target runs (when no other run is using it).
FUZZ_CORPUS_LIMIT=2000
FUZZ_PASSED=0; FUZZ_FAILED=0
FUZZ_TARGETS=(); FUZZ_LANE_PIDS=()
declare -A FUZZ_TIME
for lane in "${FUZZ_LANES[@]}"; do
  for entry in $lane; do
    FUZZ_TARGETS+=("${entry%%:*}")
    FUZZ_TIME[${entry%%:*}]=$(( ${entry##*:} * FUZZ_SECONDS / 30 > 0 ? ${entry##*:} * FUZZ_SECONDS / 30 : 1 ))
  done
done
fuzz_times() { local t; for t in "${FUZZ_TARGETS[@]}"; do printf '%s %s s, ' "$t" "${FUZZ_TIME[$t]}"; done | sed 's/, $//'; }
fuzz_build() {
  local launcher
  launcher=$(use_ccache); use_ccache >/dev/null
  # shellcheck disable=SC2086
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVIK_FUZZ=ON \
    -DZORVIK_TESTS=OFF $launcher -DCMAKE_C_FLAGS="$DEBUG_PREFIX_MAP" -DCMAKE_CXX_FLAGS="$DEBUG_PREFIX_MAP" >/dev/null &&
  cmake --build "$BUILD/fuzz" -j "$JOBS" --target zorvik_fuzz_targets
}
# One target: its result (the exit code) in build/fuzz/TARGET.rc, its output in TARGET.log.
fuzz_run() {  # target
  local t=$1 corpus=$FUZZ_CORPUS/$1 rc=0
  mkdir -p "$corpus" "$BUILD/fuzz/$t-findings"
  (
    if flock -n -x 9 && [ "$(find "$corpus" -type f | wc -l)" -gt "$FUZZ_CORPUS_LIMIT" ]; then
      rm -rf "$corpus.merged"; mkdir -p "$corpus.merged"
      "$BUILD/fuzz/$t" -merge=1 "$corpus.merged" "$corpus" >"$BUILD/fuzz/$t.merge.log" 2>&1 &&
        rm -rf "$corpus" && mv "$corpus.merged" "$corpus"
    fi
    flock -s 9
    exec "$BUILD/fuzz/$t" -max_total_time="${FUZZ_TIME[$t]}" -rss_limit_mb=1024 -timeout=10 \
      -artifact_prefix="$BUILD/fuzz/$t-findings/" -print_final_stats=1 "$corpus" "$ROOT/tests/fuzz/seeds/$t"
  ) 9>"$corpus.lock" >"$BUILD/fuzz/$t.log" 2>&1 </dev/null || rc=$?
  echo "$rc" >"$BUILD/fuzz/$t.rc"
}
fuzz_start() {
  with_build_lock fuzz_build || return 1
  local lane t
  for lane in "${FUZZ_LANES[@]}"; do
    for t in $lane; do rm -f "$BUILD/fuzz/${t%%:*}.rc"; done
    ( for t in $lane; do fuzz_run "${t%%:*}"; done ) &
    FUZZ_LANE_PIDS+=($!)
  done
}
fuzz_finish() {
  local t rc=0
  wait "${FUZZ_LANE_PIDS[@]}"
  for t in "${FUZZ_TARGETS[@]}"; do
    if [ "$(cat "$BUILD/fuzz/$t.rc" 2>/dev/null)" = 0 ]; then
      FUZZ_PASSED=$((FUZZ_PASSED + 1))
      grep -E '^stat::number_of_executed_units' "$BUILD/fuzz/$t.log" | sed "s/^/$t (${FUZZ_TIME[$t]} s): /"
    else
      FUZZ_FAILED=$((FUZZ_FAILED + 1)); rc=1
      echo "$t failed (findings in $BUILD/fuzz/$t-findings/):"; tail -40 "$BUILD/fuzz/$t.log"
    fi
  done
  return $rc
}
step "fuzz targets' build (libFuzzer; ${#FUZZ_TARGETS[@]} targets, two at a time, from here on: $(fuzz_times))" fuzz_start
FUZZ_STARTED=$?

# The program's sources once more with clang for the same target, warnings
# as errors, so that code only GCC accepts is caught early.
[ "$CROSS_BUILT" -eq 0 ] &&
  step "clang check of the program's sources (MinGW target)" python3 "$ROOT/scripts/clang_check.py" "$BUILD/win" "$JOBS"

# The project as a Windows developer configures it with MSVC (clang-cl
# standing in for cl; configure only), and the lint of the workflow that
# builds and tests it on a Windows runner.
step "configure check of the MSVC paths (clang-cl)" nice -n 19 bash "$ROOT/scripts/msvc_check.sh"
step "lint of the GitHub workflows (actionlint)" nice -n 19 bash "$ROOT/scripts/lint_workflows.sh"

# (They also write the sheet of every icon, icons.bmp, among the results.)
native() {
  build_native native_tests &&
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1 ZORVIK_ICON_SHEET="$RESULTS/icons.bmp" \
    gtest_run "$RESULTS/native.xml" "$NATIVE_BUILD/native_tests" --gtest_brief=1 --gtest_output="xml:$RESULTS/native.xml"
}
step "native unit tests (AddressSanitizer, UBSan)" native

# The release package: what it holds, and a program without debug sections.
# (The benchmark is built here as well, with the rest of the build's targets.)
package() {
  local version
  version=$(sed -nE 's/^project\(Zorvik VERSION ([0-9.]+).*/\1/p' "$ROOT/CMakeLists.txt")
  rm -f "$BUILD/win"/zorvik-*-win64.zip
  build_windows zorvik_bench package >/dev/null &&
  python3 "$ROOT/scripts/check_package.py" "$BUILD/win/zorvik-$version-win64.zip" "$version"
}
[ "$CROSS_BUILT" -eq 0 ] && step "release package (CPack) and the benchmark's build" package

[ "$FUZZ_STARTED" -eq 0 ] && step "fuzzing (libFuzzer, ${#FUZZ_TARGETS[@]} targets, ${FUZZ_SECONDS} s on each of two cores)" fuzz_finish

# ---------------------------------------------------------------------------
# The lanes' results.
# ---------------------------------------------------------------------------
if [ ${#LANE_NAMES[@]} -gt 0 ]; then
  log "waiting for the Wine lanes"
  grep -h '^shard' "$PLAN/plan.log" 2>/dev/null
  wait_lanes
  echo "(Wine lanes: $(( $(cut -d' ' -f2 "$LANES"/*.seconds | sort -n | tail -1) - WINE_STARTED )) s from the first lane's start to the last one's end)"
  check_lane_results
  # The shards' times balance the next run's shards.
  reports_of() { find "$RESULTS/lanes" -name "$1-shard*.xml" -printf "$2=%p "; }
  # shellcheck disable=SC2046
  [ -f "$PLAN/ready" ] && python3 "$ROOT/scripts/shards.py" times "$TIMES" win_tests="$PLAN/win_tests.names" \
    e2e_tests="$PLAN/e2e_tests.names" -- $(reports_of win win_tests) $(reports_of e2e e2e_tests)
  # Prefixes of lanes that passed are not kept (about 700 MB each).
  for name in "${LANE_NAMES[@]}"; do
    [[ " ${FAILED_STEPS[*]} " == *" $name "* ]] || rm -rf "$LANES/$name/prefix"
  done
fi

# Totals from the GoogleTest reports.
passed=0; failed=0; skipped=0
while IFS= read -r x; do
  t=$(grep -o '<testsuites tests="[0-9]*" failures="[0-9]*" disabled="[0-9]*" errors="[0-9]*"' "$x" | head -1)
  [ -n "$t" ] || continue
  n=$(sed -E 's/.*tests="([0-9]+)".*/\1/' <<<"$t"); f=$(sed -E 's/.*failures="([0-9]+)".*/\1/' <<<"$t")
  e=$(sed -E 's/.*errors="([0-9]+)".*/\1/' <<<"$t"); d=$(sed -E 's/.*disabled="([0-9]+)".*/\1/' <<<"$t")
  k=$(grep -c '<skipped' "$x")
  passed=$((passed + n - f - e - d - k)); failed=$((failed + f + e)); skipped=$((skipped + k))
done < <(find "$RESULTS" -name '*.xml' | sort)
missing=$(no_reports)
passed=$((passed + FUZZ_PASSED)); failed=$((failed + FUZZ_FAILED + missing))
[ "$passed" -eq 0 ] && FAILED_STEPS+=("no tests ran")
[ ${#FAILED_STEPS[@]} -gt 0 ] && printf '\nfailed steps: %s\n' "$(IFS=';'; echo "${FAILED_STEPS[*]}")"
[ "$missing" -gt 0 ] && printf 'failed without a report (each counted as one failure): %s\n' \
  "$(paste -sd';' "$NO_REPORT")"
echo
echo "(all: $((SECONDS - STARTED)) s)"
echo "${passed} passed, ${failed} failed, ${skipped} skipped"
[ "$failed" -eq 0 ] && [ ${#FAILED_STEPS[@]} -eq 0 ]
