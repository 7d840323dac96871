#!/usr/bin/env bash
# CI steps after the sanitizer run: every fuzz target for a short bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/fuzz.sh" 30
# The engine's in-process sweep tests under ThreadSanitizer, in the tree the CI's
# ThreadSanitizer step has built.
if [ -x "$root/build-tsan/bin/planning_engine_driver_test" ]; then
  TSAN_OPTIONS=halt_on_error=1 "$root/build-tsan/bin/planning_engine_driver_test"
fi
