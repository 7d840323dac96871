#!/usr/bin/env bash
# Whole-process figures of kavratrv --explore: 100,000 sampled futures x 10 strategies
# (1,000,000 cases) of the generated BENCH.TRV, on two cores (taskset -c 0,1), with the
# outputs written and without samples.csv:
#   bench/explore_bench.sh [BUILD_DIR] [RUNS]
# Prints, per run, the wall time, cases per second and peak resident memory from
# /usr/bin/time -v (RUNS default 3).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build}/bin" && pwd)
runs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$bin/make_headless_files" "$work" >/dev/null
strategies=AUTONOM,EXAMPLE1,EXAMPLE2,T000,T001,T002,T003,T004,T005,T006
cases=1000000
for jobs in 2 1; do
    for i in $(seq "$runs"); do
        /usr/bin/time -v -o time.txt taskset -c 0,1 "$bin/kavratrv" --explore BENCH.TRV \
            --samples 100000 --strategies $strategies --rank-by r4 --jobs $jobs --out out
        wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, p, ":"); s = 0;
            for (k = 1; k <= n; ++k) s = s * 60 + p[k]; print s}' time.txt)
        rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' time.txt)
        awk -v j="$jobs" -v w="$wall" -v c="$cases" -v m="$rss" 'BEGIN {
            printf "--explore, 1,000,000 cases, --jobs %d: %6.2f s %9.0f cases/s %6.1f MB\n",
                j, w, c / w, m / 1024}'
    done
done
