#!/usr/bin/env bash
# Renders every dialog of both programs, offscreen, from each program's list of every
# dialog (planning/window/dialog_list.cpp, ecology/window/dialog_list.cpp), into OUT_DIR
# as kavratrv-NUMBER-NAME.png and kavrabio-NUMBER-NAME.png. With --docs, every test that
# renders the documentation's screenshots (docs/screenshots) writes them there too. The
# largest dialogs of each program, drawn on three screens, go into OUT_DIR/screens.
# Usage: scripts/screenshots.sh [--docs] [OUT_DIR] (default build/screenshots); the
# build tree is BUILD_DIR (default build), built first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tests='^(kavratrv|kavrabio)_resources_test([.]|$)'
if [ "${1:-}" = "--docs" ]; then
  tests='.'
  shift
fi
build=${BUILD_DIR:-$root/build}
out=$(realpath -m "${1:-$build/screenshots}")
"$root/scripts/build.sh" "$build"
mkdir -p "$out"
KAVRA_SCREENSHOT_DIR="$out" ctest --test-dir "$build" -R "$tests" -j4 --output-on-failure >/dev/null
echo "$(find "$out" -name '*.png' | wc -l) pictures in $out"
