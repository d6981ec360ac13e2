# Shared helpers of test.sh, run.sh, soak.sh, bench.sh, screenshots.sh and
# wine-shell.sh: packages, the native and cross builds (ccache outside the
# clone), private X servers (Xvfb, or Xorg's dummy driver) and Wine prefixes.
# shellcheck shell=bash

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${ZORVIK_BUILD:-$ROOT/build}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
# Caches that outlive a clone: the compiler cache and the Wine prefix template.
ZORVIK_CACHE=${ZORVIK_CACHE:-$HOME/.cache/zorvik}

PACKAGES=(cmake make g++ ccache googletest g++-mingw-w64-x86-64-posix mingw-w64-tools
          wine wine64 xvfb x11-utils x11-xserver-utils imagemagick xdotool python3
          xserver-xorg-core xserver-xorg-video-dummy
          clang libclang-rt-14-dev fonts-wine fonts-vlgothic
          clang-tools lld llvm nodejs)

log() { printf '\n== %s\n' "$*"; }

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

install_deps() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    log "installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# The compiler cache lives outside the clone; paths below the clone are
# hashed relative to it, so that another clone of the same tree hits it. The
# sloppiness lets precompiled headers (made anew in each build folder) hit.
use_ccache() {
  command -v ccache >/dev/null || return 0
  export CCACHE_DIR=${CCACHE_DIR:-$ZORVIK_CACHE/ccache} CCACHE_BASEDIR=$ROOT
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  echo -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
}
# Debug information names the clone's folders relative to it, so that the
# native and fuzz builds (with -g) of another clone hit the cache too.
DEBUG_PREFIX_MAP="-fdebug-prefix-map=$ROOT=."

# Several clones building on one machine can take turns: with
# ZORVIK_BUILD_LOCK=FILE every build below waits for a lock on FILE.
with_build_lock() {  # command...
  if [ -z "${ZORVIK_BUILD_LOCK:-}" ]; then "$@"; return; fi
  local waited=$SECONDS rc=0
  exec 8>"$ZORVIK_BUILD_LOCK"
  flock 8
  [ $((SECONDS - waited)) -gt 1 ] && echo "(waited $((SECONDS - waited)) s for the build lock)"
  "$@" || rc=$?
  flock -u 8; exec 8>&-
  return $rc
}

# The native build of the platform-free core, its unit tests (AddressSanitizer
# and UBSan) and the help-page tool, which the cross build runs.
NATIVE_BUILD=$BUILD/native
build_native() { with_build_lock build_native_unlocked "$@"; }  # targets...
build_native_unlocked() {
  local launcher
  launcher=$(use_ccache); use_ccache >/dev/null
  # shellcheck disable=SC2086
  cmake -S "$ROOT" -B "$NATIVE_BUILD" -DCMAKE_BUILD_TYPE=Debug -DZORVIK_SANITIZE=ON $launcher \
        -DCMAKE_C_FLAGS="$DEBUG_PREFIX_MAP" -DCMAKE_CXX_FLAGS="$DEBUG_PREFIX_MAP" >/dev/null &&
    cmake --build "$NATIVE_BUILD" -j "$JOBS" --target "$@"
}

# The cross build. It runs the help-page tool of the native build: the one
# named by ZORVIK_MAKE_HELP (test.sh builds it first), else it builds it.
build_windows() { with_build_lock build_windows_unlocked "$@"; }  # targets...
build_windows_unlocked() {
  local launcher tool=${ZORVIK_MAKE_HELP:-$NATIVE_BUILD/zorvik_make_help}
  if [ -z "${ZORVIK_MAKE_HELP:-}" ]; then build_native_unlocked zorvik_make_help >/dev/null || return 1; fi
  launcher=$(use_ccache); use_ccache >/dev/null
  # shellcheck disable=SC2086
  cmake -S "$ROOT" -B "$BUILD/win" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-mingw64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DZORVIK_MAKE_HELP="$tool" $launcher >/dev/null &&
    cmake --build "$BUILD/win" -j "$JOBS" --target "$@"
}

# Starts a process and reads the display number it picked itself (-displayfd)
# from a pipe; sets DISPLAY. The server's pid is in the variable named $1.
start_x_server() {  # pid variable, log file, server and arguments...
  local var=$1 logfile=$2 server=$3 fifo n; shift 2
  fifo=$(mktemp -u "${TMPDIR:-/tmp}/zorvik-x.XXXXXX")
  mkfifo "$fifo"
  "$@" -displayfd 7 7>"$fifo" >"$logfile" 2>&1 </dev/null &
  printf -v "$var" %s $!
  n=$(timeout 30 head -n1 "$fifo")
  rm -f "$fifo"
  [ -n "$n" ] || { echo "$server did not start (log: $logfile)" >&2; return 1; }
  export DISPLAY=":$n"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "$server did not start (log: $logfile)" >&2; return 1
}

XVFB_PID=""
# Starts a private Xvfb; the server picks a free display number itself and
# tells it (-displayfd), so lanes started side by side never share one.
start_xvfb() {  # geometry, e.g. 1280x800x24; log file
  mkdir -p "$BUILD"
  start_x_server XVFB_PID "${2:-$BUILD/xvfb.$$.$RANDOM.log}" Xvfb -screen 0 "${1:-1280x800x24}" -nolisten tcp
}

wine_env() {  # prefix directory
  export WINEPREFIX="$1" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8
}

# A pristine prefix with Japanese fonts mapped and crash dialogs off is made
# once per machine, outside the clone, and copied for each run. It is keyed
# by the settings it was made with and Wine's version.
prefix_template() {
  local key
  key=$({ cat "$ROOT/scripts/wine-settings.reg.txt" /usr/share/wine/fonts/marlett.ttf 2>/dev/null; wine --version; } |
        md5sum | cut -c1-12)
  echo "$ZORVIK_CACHE/wine-template-$key"
}

prepare_prefix() {  # target prefix directory
  local template target="$1"
  template=$(prefix_template)
  mkdir -p "$ZORVIK_CACHE"
  (
    # One maker at a time; the others wait for it and copy what it made.
    flock 9
    if [ ! -f "$template/.zorvik-ready" ]; then
      log "creating the Wine prefix template (once per machine: $template)"
      rm -rf "$template"
      (
        wine_env "$template"
        wineboot -i </dev/null >/dev/null 2>&1 || true
        wineserver -w
        local reg="$template.reg"
        iconv -f UTF-8 -t UTF-16LE "$ROOT/scripts/wine-settings.reg.txt" | { printf '\xff\xfe'; cat; } > "$reg"
        wine regedit /S "$reg" </dev/null >/dev/null 2>&1
        wineserver -w
        rm -f "$reg"
        cp /usr/share/wine/fonts/marlett.ttf "$template/drive_c/windows/Fonts/" 2>/dev/null || true
        wineserver -k 2>/dev/null || true; timeout 30 wineserver -w || true
      )
      touch "$template/.zorvik-ready"
    fi
  ) 9>"$ZORVIK_CACHE/wine-template.lock"
  rm -rf "$target"
  cp -a "$template" "$target"
  wine_env "$target"
  # Start the server and services with null stdio so that pipes close at once.
  wineserver -p 600 </dev/null >/dev/null 2>&1
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

stop_wine() {
  [ -n "${WINEPREFIX:-}" ] && { wineserver -k 2>/dev/null; timeout 30 wineserver -w 2>/dev/null; } || true
}

stop_xvfb() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
}
