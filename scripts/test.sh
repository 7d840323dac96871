#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" -DKAVRA_WERROR=ON "$@"
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"
