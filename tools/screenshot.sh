#!/usr/bin/env bash
# Makes docs/window-1920.png, the README's picture of the editor: the
# sample project docs/screen.json opened in the editor's own window at
# 1920 x 1080 with the problem list docked, drawn offscreen. Needs a build
# in build/ (bash tools/dev.sh test, or cmake --build build).
#
#   bash tools/screenshot.sh [WIDTHxHEIGHT] [OUT.png] [--dots] [--lang en|zh]
#
# With --lang en the window is in English (docs/window-english.png is made
# with "1280x800 docs/window-english.png --lang en"; the translation is taken
# from build/bin/translations).
set -euo pipefail
cd "$(dirname "$0")/.."
size=${1:-1920x1080}
out=${2:-docs/window-1920.png}
shift $(( $# > 2 ? 2 : $# )) || true
width=${size%x*}
height=${size#*x}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
${BIN:-build/bin}/hmitool build docs/screen.json -o "$work/sample.hmi" --fonts build/bin
# A screen of the window's size, so the window is placed as on a monitor.
cat > "$work/screen.json" <<JSON
{ "screens": [ { "name": "Screen", "x": 0, "y": 0, "width": $width, "height": $height,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json" \
  ${BIN:-build/bin}/window_screenshot "$work/sample.hmi" "$out" "$size" "$@"
echo "wrote $out"
