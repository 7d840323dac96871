#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
# Without targets, every target runs. Inputs found on the way are kept in
# build-fuzz/corpus/<target>; crashes are written to build-fuzz/findings/. A target's
# dictionary, fuzz/dict/<target>.dict, is used when there is one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
shift || true
dir="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKAVRA_FUZZ=ON -DKAVRA_SANITIZE=ON -DKAVRA_BUILD_UI=OFF -DKAVRA_BENCH=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  # Only the fuzz targets and what they link are built.
  cmake --build "$dir" --target kavra_fuzzers
  mapfile -t targets < <(sed -n 's/^kavra_fuzzer(\([a-z_]*\) .*/\1/p' "$root/fuzz/CMakeLists.txt" | sort)
else
  cmake --build "$dir" --target "${targets[@]}"
fi
mkdir -p "$dir/findings"
status=0
for t in "${targets[@]}"; do
  mkdir -p "$dir/corpus/$t"
  seeds="$root/fuzz/corpus/$t"
  [ -d "$seeds" ] || seeds=""
  dict="$root/fuzz/dict/$t.dict"
  if [ -f "$dict" ]; then dict="-dict=$dict"; else dict=""; fi
  echo "== $t (${seconds}s)"
  if ! "$dir/bin/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$dir/findings/$t-" -print_final_stats=1 $dict \
      "$dir/corpus/$t" $seeds 2>"$dir/findings/$t.log"; then
    echo "FINDING in $t (see $dir/findings/$t.log)"
    tail -n 30 "$dir/findings/$t.log"
    status=1
  else
    grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$dir/findings/$t.log" || true
  fi
done
exit $status
