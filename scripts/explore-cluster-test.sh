#!/usr/bin/env bash
# The sharded exploration under real schedulers, compared byte for byte with one run:
#   scripts/explore-cluster-test.sh [BUILD_DIR] [SAMPLES]
# 1. a one-node Slurm (munged, slurmctld and slurmd started here as root, with their
#    configuration, state, spool and logs in a temporary folder, stopped by their process
#    ids at the end) runs scripts/explore-slurm.sh as a job array of 4 tasks and the merge
#    as a job that depends on it;
# 2. GNU parallel runs the same 4 shards on this machine, and kavratrv merges them.
# Installs Debian's slurmctld, slurmd, slurm-client, munge and parallel when missing.
# Where the daemons cannot run, it says why and fails: it never skips. Prints the wall
# time of each step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
samples=${2:-400}
bin="$build/bin"
kavratrv="$bin/kavratrv"

fail() {
    echo "explore-cluster-test: FAILED: $*" >&2
    exit 1
}

[ -x "$kavratrv" ] || fail "no kavratrv in $bin (build first)"
[ -x "$bin/make_headless_files" ] || fail "no make_headless_files in $bin (build with KAVRA_BENCH=ON)"
[ "$(id -u)" -eq 0 ] || fail "the Slurm daemons are started as root; run as root"

packages=(slurmctld slurmd slurm-client munge parallel)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update >/dev/null || fail "apt-get update failed"
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" \
        >/dev/null || fail "could not install ${missing[*]}"
fi

work=$(mktemp -d)
pids=()
stop_daemons() {
    local f
    for f in "$work/slurmd.pid" "$work/slurmctld.pid" "$work/munged.pid"; do
        [ -s "$f" ] && kill "$(cat "$f")" 2>/dev/null || true
    done
    # Wait for them to go before their folder does.
    for f in "$work/slurmd.pid" "$work/slurmctld.pid" "$work/munged.pid"; do
        if [ -s "$f" ]; then
            local pid
            pid=$(cat "$f")
            for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        fi
    done
    rm -rf "$work"
}
trap stop_daemons EXIT

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f s", b - a }'; }
show_logs() {
    local f
    for f in "$work"/*.log; do
        [ -f "$f" ] || continue
        echo "--- $f" >&2
        tail -n 20 "$f" >&2
    done
}

cd "$work"
"$bin/make_headless_files" "$work" >/dev/null
args=(--seed 7 --rank-by r4 --charts none)

t=$(now)
"$kavratrv" --explore BENCH.TRV --samples "$samples" "${args[@]}" --jobs 4 --out single
echo "single run, $samples samples: $(elapsed "$t")"

compare() {
    local f
    for f in summary.csv discovery.csv discovery-trajectory.csv; do
        cmp -s "single/$f" "$1/$f" || fail "$1/$f differs from the single run's"
    done
    echo "$1: summary.csv, discovery.csv and discovery-trajectory.csv equal the single run's"
}

# --- GNU parallel: 4 shards on this machine.
t=$(now)
parallel --halt now,fail=1 "$kavratrv" --explore BENCH.TRV --samples "$samples" "${args[@]}" \
    --shard {}/4 --jobs 1 --out parallel-parts ::: 1 2 3 4 || fail "a shard under GNU parallel failed"
"$kavratrv" --merge parallel-parts --out parallel-merged --charts none
echo "GNU parallel, 4 shards and the merge: $(elapsed "$t")"
compare parallel-merged

# --- Slurm: one node, this machine.
host=$(hostname -s)
port=$((20000 + RANDOM % 20000))
mkdir -p state spool munge
chmod 700 munge
dd if=/dev/urandom of=munge/munge.key bs=1 count=1024 status=none
chmod 400 munge/munge.key
t=$(now)
munged --key-file="$work/munge/munge.key" --socket="$work/munge/munge.socket" \
    --pid-file="$work/munged.pid" --log-file="$work/munged.log" \
    --seed-file="$work/munge/munge.seed" --force ||
    fail "munged could not start: $(tail -n 3 "$work/munged.log" 2>/dev/null)"
node=$(slurmd -C | head -n 1) || fail "slurmd -C cannot read this machine's hardware"
cat >slurm.conf <<EOF
ClusterName=kavra
SlurmctldHost=$host(127.0.0.1)
SlurmUser=root
SlurmdUser=root
SlurmctldPort=$port
SlurmdPort=$((port + 1))
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$work/munge/munge.socket
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/slurmctld.pid
SlurmdPidFile=$work/slurmd.pid
SlurmctldLogFile=$work/slurmctld.log
SlurmdLogFile=$work/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
MpiDefault=none
ReturnToService=2
MinJobAge=600
$node NodeAddr=127.0.0.1 State=UNKNOWN
PartitionName=ci Nodes=$host Default=YES MaxTime=INFINITE State=UP
EOF
export SLURM_CONF="$work/slurm.conf"
slurmctld -i || { show_logs; fail "slurmctld could not start"; }
slurmd || { show_logs; fail "slurmd could not start"; }
for _ in $(seq 300); do
    state=$(sinfo -h -n "$host" -o %t 2>/dev/null || true)
    [ "$state" = idle ] && break
    sleep 0.1
done
[ "$state" = idle ] || { show_logs; fail "the Slurm node is not idle but \"$state\" after 30 s"; }
echo "Slurm started (munged, slurmctld, slurmd): $(elapsed "$t")"

t=$(now)
export KAVRATRV="$kavratrv"
array=$(sbatch --parsable --array=1-4 --output="$work/array-%a.out" \
    "$root/scripts/explore-slurm.sh" BENCH.TRV "$samples" slurm-parts "${args[@]}") ||
    fail "sbatch refused the job array"
merge=$(sbatch --parsable --dependency="afterok:$array" --output="$work/merge.out" \
    --wrap "\"$kavratrv\" --merge slurm-parts --out slurm-merged --charts none") ||
    fail "sbatch refused the merge job"
for _ in $(seq 1200); do
    [ -z "$(squeue -h -j "$array,$merge" -o %i 2>/dev/null)" ] && break
    sleep 0.1
done
job_state() { scontrol show job "$1" 2>/dev/null | sed -n 's/.*JobState=\([A-Z_]*\).*/\1/p' | sort -u | tr '\n' ' '; }
states="array: $(job_state "$array")merge: $(job_state "$merge")"
if [ "$states" != "array: COMPLETED merge: COMPLETED " ]; then
    cat "$work"/array-*.out "$work/merge.out" >&2 2>/dev/null || true
    show_logs
    fail "the Slurm jobs did not all complete ($states)"
fi
echo "Slurm job array of 4 shards and the dependent merge: $(elapsed "$t")"
compare slurm-merged
echo "explore-cluster-test: the Slurm and GNU parallel runs equal the single run"
