#!/usr/bin/env bash
# Makes docs/report-page.png, the README's picture of a report page: the
# section of the one screen of docs/screen.json (page 2 of its report), from
# hmitool report and pdftoppm (poppler-utils). Usage: tools/report-page.sh [BIN]
# with BIN the folder of hmitool and the font files (default build/bin).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(cd "${1:-build/bin}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bin/hmitool" build docs/screen.json -o "$work/screen.hmi" --fonts "$bin"
# From inside the folder, so the report names the file as "screen.hmi".
(cd "$work" && "$bin/hmitool" report screen.hmi -o screen.pdf --fonts "$bin")
pdftoppm -f 2 -l 2 -r 100 -singlefile -png "$work/screen.pdf" docs/report-page
echo "docs/report-page.png: page 2 of $(pdfinfo "$work/screen.pdf" | awk '/^Pages:/ {print $2}')"
