#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs one libFuzzer target for a bounded time; prints its closing numbers, or its log on a finding.
# Usage: run-fuzzer.sh TARGET SECONDS WORK-CORPUS SEED-CORPUS [LIBFUZZER-FLAGS...]
set -u
target=$1 seconds=$2 work=$3 seeds=$4
shift 4
mkdir -p "$work"
log=$work.log
"$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work-" "$@" "$work" "$seeds" >"$log" 2>&1
code=$?
if [ $code -ne 0 ]; then
    tail -n 60 "$log"
    echo "$(basename "$target"): finding after the runs above (exit $code); artefacts under $work-*" >&2
    exit $code
fi
echo "$(basename "$target"): $(grep -E '^Done' "$log")"
