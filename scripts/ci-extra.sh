#!/usr/bin/env bash
# CI steps after the sanitizer runs: every fuzz target for a short bounded time, and the
# sharded exploration under real schedulers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/fuzz.sh" 30
# The sharded exploration under a one-node Slurm and under GNU parallel, against one run.
"$root/scripts/explore-cluster-test.sh" "$root/build"
