#!/usr/bin/env bash
# CI steps after the sanitizer run: every fuzz target for a short bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/fuzz.sh" 30
# The sweep over all pairs evaluates planning cases on several threads: its tests once
# more under ThreadSanitizer (the command-line test runs this build of kavratrv).
cmake -S "$root" -B "$root/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVRA_TSAN=ON \
  -DKAVRA_BUILD_UI=OFF -DKAVRA_BENCH=OFF -DKAVRA_WERROR=ON >/dev/null
cmake --build "$root/build-tsan" --target planning_engine_driver_test kavratrv_headless_test
TSAN_OPTIONS=halt_on_error=1 "$root/build-tsan/bin/planning_engine_driver_test"
TSAN_OPTIONS=halt_on_error=1 "$root/build-tsan/bin/kavratrv_headless_test"
