#!/usr/bin/env bash
# Whole-process figures of the headless modes on the generated large inputs:
#   bench/headless_bench.sh [BUILD_DIR] [RUNS]
# Writes BENCH.TRV (10,815 cases) and BENCH.KAV with make_headless_files (seeded), then
# runs each command RUNS times (default 20) under /usr/bin/time -v and prints the mean
# wall time, cases per second and the peak resident memory. With CPUS set to a list of
# cores (CPUS=0,1,2,3), a run with N jobs is held to the first N of them by taskset, so
# that other load on the machine moves the figures less.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build}/bin" && pwd)
runs=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$bin/make_headless_files" "$work" >/dev/null
trv_cases=10815
kav_cases=$(("$(grep -c '' <("$bin/kavrabio" --evaluate BENCH.KAV))" - 1))

# set_pin JOBS: sets `pin` to the taskset words that hold a run to the first JOBS cores of
# CPUS (none when CPUS is not set).
pin=()
set_pin() {
    pin=()
    if [[ -n "${CPUS:-}" ]]; then
        pin=(taskset -c "$(cut -d, -f1-"$1" <<<"$CPUS")")
    fi
}

# measure NAME CASES COMMAND...: the command RUNS times in a row under one /usr/bin/time
# -v (its wall clock counts hundredths of a second), the mean wall time of a run, and the
# largest peak resident memory of a run.
measure() {
    local name=$1 cases=$2
    shift 2
    printf '%q ' "$@" >command.txt
    /usr/bin/time -v -o time.txt sh -c "for i in \$(seq $runs); do $(cat command.txt) >out.csv || exit 1; done" \
        2>err.txt || {
        echo "$name: failed" >&2
        cat err.txt >&2
        return 1
    }
    local wall rss
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, p, ":"); s = 0;
        for (i = 1; i <= n; ++i) s = s * 60 + p[i]; print s}' time.txt)
    rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' time.txt)
    awk -v n="$name" -v w="$wall" -v r="$runs" -v c="$cases" -v m="$rss" 'BEGIN {
        w /= r; printf "%-44s %7.3f s %10.0f cases/s %7.1f MB\n", n, w, (w > 0 ? c / w : 0), m / 1024}'
}

echo "files: BENCH.TRV $(stat -c %s BENCH.TRV) bytes, $trv_cases cases;" \
    "BENCH.KAV $(stat -c %s BENCH.KAV) bytes, $kav_cases cases; $(nproc) cores"
for jobs in 1 2 4; do
    set_pin $jobs
    measure "kavratrv --evaluate BENCH.TRV --jobs $jobs" $trv_cases \
        "${pin[@]}" "$bin/kavratrv" --evaluate BENCH.TRV --jobs $jobs
done
set_pin 1000
measure "kavratrv --evaluate BENCH.TRV (all cores)" $trv_cases \
    "${pin[@]}" "$bin/kavratrv" --evaluate BENCH.TRV
for jobs in 1 2 4; do
    set_pin $jobs
    measure "kavrabio --evaluate BENCH.KAV --jobs $jobs" "$kav_cases" \
        "${pin[@]}" "$bin/kavrabio" --evaluate BENCH.KAV --jobs $jobs
done
set_pin 1000
measure "kavrabio --evaluate BENCH.KAV (all cores)" "$kav_cases" \
    "${pin[@]}" "$bin/kavrabio" --evaluate BENCH.KAV
