#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and starts the coastal-planning program.
# Arguments are passed to the program (e.g. --evaluate, --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# The same build type as scripts/test.sh, so that the two share one build of build/.
BUILD_TYPE=${BUILD_TYPE:-Release} "$root/scripts/build.sh" "$root/build" >&2
exec "$root/build/bin/kavratrv" "$@"
