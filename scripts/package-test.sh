#!/usr/bin/env bash
# Installs the Debian package with apt-get, runs both installed programs from /usr/bin,
# checks that the package holds no file outside its own places, purges it and checks
# that nothing of it is left. Needs root (or sudo): it changes the machine's /usr.
# Usage: scripts/package-test.sh PACKAGE.deb [BUILD_DIR]   (BUILD_DIR: rows to compare)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deb=$(realpath "$1")
build=$(cd "${2:-$root/build}" && pwd)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package-test: $*" >&2; exit 1; }

if dpkg-query -W kavra >/dev/null 2>&1; then fail "kavra is installed already"; fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "$deb" >/dev/null

cd "$work"
for program in kavratrv kavrabio; do
  [ "$(command -v "$program")" = "/usr/bin/$program" ] || fail "$program is not /usr/bin/$program"
  version=$("/usr/bin/$program" --version) || fail "$program --version failed"
  [[ $version =~ ^$program\ [0-9][0-9.]*$ ]] || fail "$program --version says \"$version\""
  env -i PATH=/usr/bin:/bin HOME="$work" "/usr/bin/$program" --evaluate >"$program.csv" ||
    fail "$program --evaluate failed"
  (cd "$work" && "$build/bin/$program" --evaluate) | cmp -s - "$program.csv" ||
    fail "the packaged $program --evaluate gives other rows than the build tree's"
  # The workbook export, through the packaged writer library: a table and a provenance sheet.
  env -i PATH=/usr/bin:/bin HOME="$work" "/usr/bin/$program" --evaluate --xlsx "$program.xlsx" \
    >/dev/null || fail "$program --evaluate --xlsx failed"
  # The listing goes to a file: grep -q ending a pipe early fails the pipe under pipefail.
  unzip -Z1 "$program.xlsx" >"$program.parts" || fail "$program --xlsx wrote no zip archive"
  grep -qx 'xl/worksheets/sheet2.xml' "$program.parts" ||
    fail "$program --xlsx wrote no workbook with two sheets"
done

# Every file of the package is in a place that is its own, or named after it.
dpkg -L kavra >"$work/files"
own='^/usr/(bin/kav(ratrv|rabio)|lib/kavra/.+|share/kavra/.+|share/doc/kavra/.+'
own+='|share/man/man1/kav(ratrv|rabio)\.1\.gz|share/applications/org\.kavra\.[a-z]+\.desktop'
own+='|share/metainfo/org\.kavra\.[a-z]+\.metainfo\.xml|share/mime/packages/kav(ratrv|rabio)\.xml'
own+='|share/icons/hicolor/[^/]+/apps/kav(ratrv|rabio)\.(png|svg)|share/lintian/overrides/kavra)$'
while read -r path; do
  [ -d "$path" ] && continue
  [[ $path =~ $own ]] || fail "the package installs $path, outside its own places"
done <"$work/files"

DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y kavra >/dev/null
if dpkg-query -W -f='${Status}' kavra 2>/dev/null | grep -q installed; then fail "kavra is still installed"; fi
while read -r path; do
  [ -d "$path" ] && continue
  [ -e "$path" ] && fail "$path is left after the purge"
done <"$work/files"
for dir in /usr/lib/kavra /usr/share/kavra /usr/share/doc/kavra; do
  [ -e "$dir" ] && fail "$dir is left after the purge"
done
echo "package-test: $(basename "$deb") installs, runs and purges cleanly"
