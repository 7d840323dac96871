#!/usr/bin/env bash
# One shard of a kavratrv --explore run per task of a Slurm job array; the scheduler
# does the distribution. Every task evaluates its own part of the same samples and
# writes PARTS/explore-part-K-of-M.txt; merge them when all are done:
#   job=$(sbatch --parsable --array=1-8 scripts/explore-slurm.sh FILE.TRV 1000000 parts \
#         --seed 7 --rank-by r4)
#   sbatch --dependency=afterok:$job --wrap "kavratrv --merge parts --out explore"
# Extra arguments go to --explore unchanged (the same in every task). KAVRATRV names the
# program (default: kavratrv on PATH).
#SBATCH --job-name=kavratrv-explore
#SBATCH --cpus-per-task=4
#SBATCH --ntasks=1
set -euo pipefail
if [ $# -lt 3 ] || [ -z "${SLURM_ARRAY_TASK_ID:-}" ]; then
    echo "usage: sbatch --array=1-M $0 FILE.TRV SAMPLES PARTS_DIR [--explore options]" >&2
    exit 2
fi
file=$1 samples=$2 parts=$3
shift 3
shards=${SLURM_ARRAY_TASK_COUNT:?the job must be an array}
# Tasks numbered from 1 (--array=1-M): task K is shard K of M.
shard=$((SLURM_ARRAY_TASK_ID - ${SLURM_ARRAY_TASK_MIN:-1} + 1))
exec "${KAVRATRV:-kavratrv}" --explore "$file" --samples "$samples" --shard "$shard/$shards" \
    --jobs "${SLURM_CPUS_PER_TASK:-1}" --out "$parts" "$@"
