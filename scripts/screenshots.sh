#!/usr/bin/env bash
# Takes the pictures in docs/ again, as the test prefix draws them (Marlett
# caption buttons, VL Gothic for the Japanese font names): the main window
# over the test pattern at 96 and 144 dpi (the end-to-end driver's own
# screenshots, in a prefix of each DPI), and the tool windows and pages at
# 96 and 144 dpi and after a move from 96 to 144 dpi, as the Win32 tests
# draw them. Look at every picture before committing it.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

install_deps
build_windows zorvik win_tests e2e_tests
WIN="$BUILD/win"
SHOTS="$BUILD/shots"
DOCS="$ROOT/docs"
rm -rf "$SHOTS"; mkdir -p "$SHOTS"
trap 'stop_wine; stop_xvfb' EXIT

# The Win32 tests that keep the pictures (ZORVIK_SCREENSHOT_DIR): each tool
# window and the customisation window's pages at 96 dpi, then moved to 144;
# the API test window, the style viewer and the customisation window made in
# English at 96 and 144.
WIN_FILTER='Windows/DpiChange.*:DpiChange.*:Dpi/EnglishToolWindowsDpi.*:Dpi/EnglishPagesDpi.*'

for dpi in 96 144; do
  start_xvfb 1280x800x24
  prepare_prefix "$BUILD/wine-shots-$dpi"
  if [ "$dpi" != 96 ]; then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1
    wineserver -k; timeout 30 wineserver -w || true
    wineserver -p 600 </dev/null >/dev/null 2>&1
    wine cmd /c exit </dev/null >/dev/null 2>&1 || true
  fi
  rm -f "$WIN"/shot-*.bmp
  filter='DpiTest.*'
  [ "$dpi" = 96 ] && filter+=':MagnifierTest.CentreCellAndNeighboursShowTheRightPixelsAtSixTimes'
  [ "$dpi" = 96 ] && filter+=':ColourSampleTest.EachSimulationShowsTheReferenceColoursInThePictureCopy'
  (cd "$WIN" && timeout 300 wine e2e_tests.exe --gtest_brief=1 --gtest_filter="$filter" </dev/null) || true
  cp "$WIN/shot-dpi-$dpi.bmp" "$SHOTS/" 2>/dev/null || true
  [ "$dpi" = 96 ] && cp "$WIN/shot-6x-grid.bmp" "$WIN/shot-vision-deutan.bmp" "$SHOTS/" 2>/dev/null || true
  if [ "$dpi" = 96 ]; then  # the tests build their windows at both DPIs themselves
    (cd "$WIN" && ZORVIK_SCREENSHOT_DIR="$SHOTS" timeout 600 wine win_tests.exe --gtest_brief=1 \
        --gtest_filter="$WIN_FILTER" </dev/null) || true
  fi
  # The main window in English, at the prefix's DPI.
  (cd "$WIN" && ZORVIK_SCREENSHOT_DIR="$SHOTS" timeout 300 wine win_tests.exe --gtest_brief=1 \
      --gtest_filter='EnglishMainWindow.EveryMenu*:EnglishMainWindow.PictureOfTheMenu' </dev/null) || true
  stop_wine; stop_xvfb
done

# The main window alone: the part of the desktop picture that is not the
# black root window, left of the pattern.
window_only() {  # bmp, png
  convert "$1" -crop 600x+0+0 +repage -bordercolor black -border 1 -trim +repage "$2"
}
png() {  # name in $SHOTS without .bmp, name in docs without .png
  if [ -f "$SHOTS/$1.bmp" ]; then convert "$SHOTS/$1.bmp" "$DOCS/$2.png"; else echo "missing: $1" >&2; fi
}
[ -f "$SHOTS/shot-6x-grid.bmp" ] && convert "$SHOTS/shot-6x-grid.bmp" -crop 880x520+0+0 +repage "$DOCS/screenshot.png"
for dpi in 96 144; do
  [ -f "$SHOTS/shot-dpi-$dpi.bmp" ] && window_only "$SHOTS/shot-dpi-$dpi.bmp" "$DOCS/main-window-${dpi}dpi.png"
done
png shot-vision-deutan vision-deutan
png apitest-96dpi api-test-window-96dpi
png apitest-moved-to-144dpi api-test-window-144dpi
png styleviewer-96dpi style-viewer-96dpi
png styleviewer-moved-to-144dpi style-viewer-144dpi
for dpi in 96 144; do  # the tool windows made in English
  png "main-window-en-${dpi}dpi" "main-window-en-${dpi}dpi"
  png "main-menu-en-${dpi}dpi" "main-menu-en-${dpi}dpi"
  png "apitest-en-${dpi}dpi" "api-test-window-en-${dpi}dpi"
  png "styleviewer-en-${dpi}dpi" "style-viewer-en-${dpi}dpi"
done
for page in TabSheet_Option:settings tabMenu:menu tabToolBar:toolbar tabShortCut:shortcut tabCopy:copy \
            tabHelp:version; do
  for dpi in 96 144; do png "customisation-${page%%:*}-${dpi}dpi" "${page#*:}-page-${dpi}dpi"; done
done
for page in TabSheet_Option:settings tabMenu:menu tabToolBar:toolbar tabShortCut:shortcut tabCopy:copy \
            tabHelp:version; do  # the customisation window made in English
  for dpi in 96 144; do png "customisation-${page%%:*}-en-${dpi}dpi" "customisation-${page#*:}-en-${dpi}dpi"; done
done
log "pictures written to $DOCS; look at each before committing"
