#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks that the installed programs
# stand on their own: with the build tree's bin moved away and a bare environment, both
# programs' --evaluate give the build tree's rows, the installed report module prints,
# and each window program installed draws its main window (Qt's minimal platform saves
# every drawn window as a picture), and the installed example study explores, ranked by
# its MCA. The user's copy of KAVRABIO.RAM in the data folder,
# as the RAM input dialogs save it, changes what the installed kavrabio computes, in the
# program and in the RAM library alike.
# Usage: scripts/install-test.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
bin=$build/bin
hidden=$build/bin.moved-by-install-test
work=$(mktemp -d)
restore() {
  if [ -d "$hidden" ]; then mv "$hidden" "$bin"; fi
  rm -rf "$work"
}
trap restore EXIT
fail() { echo "install-test: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
mkdir -p "$work/run" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

# The rows of the build tree, from a folder that holds none of the programs' files.
(cd "$work/run" && "$bin/kavratrv" --evaluate >"$work/kavratrv.build.csv" &&
  "$bin/kavrabio" --evaluate >"$work/kavrabio.build.csv")

# The user's copy of the RAM constants, written before the build tree goes away.
edited_ram=$work/edited.RAM
"$bin/write_ram_constants" "$edited_ram" || fail "cannot write the edited RAM constants"

mv "$bin" "$hidden"
# VARIABLE=VALUE... PROGRAM ARGS...: an installed program in a bare environment.
installed() {
  local vars=()
  while [[ $1 == *=* ]]; do vars+=("$1"); shift; done
  local program=$1
  shift
  exec env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" "${vars[@]}" \
    "$prefix/bin/$program" "$@"
}
cd "$work/run"
for program in kavratrv kavrabio; do
  (installed "$program" --version >/dev/null) || fail "$program --version failed"
  (installed "$program" --evaluate >"$work/$program.installed.csv") ||
    fail "the installed $program --evaluate failed"
  cmp -s "$work/$program.build.csv" "$work/$program.installed.csv" ||
    fail "the installed $program --evaluate gives other rows than the build tree's"
done

# The installed example study explores, ranked by its MCA (it has class borders on every
# criterion), from the installed data folder.
example=$prefix/share/kavra/examples/VARNEK.TRV
[ -s "$example" ] && [ -s "$prefix/share/kavra/examples/README.md" ] ||
  fail "the example study is not installed in share/kavra/examples"
(installed kavratrv --explore "$example" --samples 40 --charts none --out "$work/example") ||
  fail "the installed kavratrv --explore on the example study failed"
[ "$(grep -c ',score,,"MCA total score, criteria classified by their class borders"' \
  "$work/example/summary.csv")" -eq 5 ] ||
  fail "the exploration of the example study is not ranked by the MCA"
echo "install-test: the installed example study explores, ranked by its MCA"

# An edit saved as the user's copy: the guillemot's risk (the library's constants) and the
# rows change; a damaged copy changes nothing.
user_data=$work/home/.local/share/kavra
mkdir -p "$user_data"
cp "$edited_ram" "$user_data/KAVRABIO.RAM"
(installed kavrabio --evaluate >"$work/kavrabio.edited.csv") ||
  fail "the installed kavrabio --evaluate failed with the user's KAVRABIO.RAM"
cmp -s "$work/kavrabio.build.csv" "$work/kavrabio.edited.csv" &&
  fail "the user's KAVRABIO.RAM did not change the installed kavrabio's rows"
# Column 13 is the guillemot's risk, which only the RAM library computes.
guillemot() { cut -d, -f13 "$1" | tr '\n' ' '; }
[ "$(guillemot "$work/kavrabio.build.csv")" != "$(guillemot "$work/kavrabio.edited.csv")" ] ||
  fail "the RAM library did not read the user's KAVRABIO.RAM"
head -c 9 "$edited_ram" >"$user_data/KAVRABIO.RAM"
(installed kavrabio --evaluate >"$work/kavrabio.damaged.csv" 2>/dev/null) ||
  fail "the installed kavrabio --evaluate failed with a damaged KAVRABIO.RAM"
cmp -s "$work/kavrabio.build.csv" "$work/kavrabio.damaged.csv" ||
  fail "a damaged user's KAVRABIO.RAM changed the installed kavrabio's rows"
rm "$user_data/KAVRABIO.RAM"
echo "install-test: the installed kavrabio and its RAM library read the user's KAVRABIO.RAM"

if [ -e "$prefix/lib/kavra/kavrabio_reports.so" ]; then
  (installed kavrabio --print evaluation --pdf "$work/evaluation.pdf" 2>/dev/null) ||
    fail "the installed kavrabio --print evaluation failed"
  [ -s "$work/evaluation.pdf" ] || fail "the installed kavrabio wrote no evaluation report"
  echo "install-test: the installed kavrabio prints its evaluation report"
fi

# The windows at their designed size: the minimal platform's screen is small, and the
# ecology program adapts to any screen.
mkdir -p "$work/home/.config/kavra"
for program in kavratrv kavrabio; do
  printf '[Screen]\nAdapt=0\n' >"$work/home/.config/kavra/$program.INI"
done

# PNG width and height from the header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'; }
for program in kavratrv kavrabio; do
  [ -e "$prefix/lib/kavra/${program}_gui.so" ] || continue
  shots=$work/shots-$program
  mkdir "$shots"
  (cd "$shots" && installed QT_QPA_PLATFORM=minimal QT_DEBUG_BACKINGSTORE=1 "$program" \
    >/dev/null 2>&1) &
  pid=$!
  shown=""
  for _ in $(seq 100); do
    for png in "$shots"/output*.png; do
      [ -s "$png" ] || continue
      read -r w h < <(png_size "$png")
      if [ "$w" -ge 300 ] && [ "$h" -ge 200 ]; then shown="$w x $h"; fi
    done
    [ -n "$shown" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -n "$shown" ] || fail "the installed $program showed no main window"
  echo "install-test: the installed $program shows its main window ($shown)"
done
echo "install-test: the installed programs work on their own"
