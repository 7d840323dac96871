#!/usr/bin/env bash
# CI steps after the sanitizer runs: every fuzz target for a short bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/fuzz.sh" 30
