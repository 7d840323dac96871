#!/usr/bin/env bash
# Makes the Debian package kavra_<version>_amd64.deb from a built tree (no second build)
# and checks it with lintian, which must report no error.
# Usage: scripts/package.sh [BUILD_DIR]; the package goes to BUILD_DIR/package/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rm -f "$build"/package/kavra_*.deb
(cd "$build" && cpack -G DEB --config CPackConfig.cmake >/dev/null)
deb=$(ls "$build"/package/kavra_*_amd64.deb)
lintian --fail-on error --suppress-tags-from-file /dev/null "$deb" >&2 || {
  echo "package.sh: lintian reports errors in $deb" >&2
  exit 1
}
# Every program and library is built hardened (cmake/hardening.cmake): lintian's
# hardening notes, informational ones included, are errors here.
if lintian -I --suppress-tags-from-file /dev/null "$deb" 2>/dev/null | grep -E ' hardening-'; then
  echo "package.sh: lintian finds files of $deb built without hardening" >&2
  exit 1
fi
echo "$deb"
