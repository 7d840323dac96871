#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# At the release optimisation level (-O3), so that -Werror also sees the warnings only
# the optimiser finds; the installed programs and the package are made from this tree.
BUILD_TYPE=${BUILD_TYPE:-Release} "$root/scripts/build.sh" "$root/build" -DKAVRA_WERROR=ON "$@"
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"
