#!/usr/bin/env bash
# Runs one libFuzzer target for the test suite.
#   replay TARGET SEEDS REGRESSIONS: every saved input once; fails on any crash.
#   fuzz TARGET SEEDS REGRESSIONS SECONDS MAX_LEN: fuzzes from the seeds for
#     SECONDS; a crash input is kept beside the build and named in the output,
#     to be added to REGRESSIONS once the fault is fixed.
set -euo pipefail
mode=$1 target=$2 seeds=$3 regressions=$4
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
name=$(basename "$target")

if [ "$mode" = replay ]; then
    inputs=()
    for folder in "$seeds" "$regressions"; do
        [ -d "$folder" ] && while IFS= read -r file; do inputs+=("$file"); done < <(find "$folder" -type f ! -name '.*' | sort)
    done
    [ ${#inputs[@]} -gt 0 ] || { echo "$name: no inputs to replay" >&2; exit 1; }
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    if ! "$target" -runs=1 "${inputs[@]}" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        exit 1
    fi
    echo "$name: replayed ${#inputs[@]} inputs"
    exit 0
fi

seconds=$5 max_len=$6
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
artifacts="$(dirname "$target")/crashes/$name/"
mkdir -p "$artifacts"
"$target" "$corpus" "$seeds" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts" 2>"$corpus/.log" || {
    tail -n 40 "$corpus/.log" >&2
    echo "$name: crash input kept in $artifacts; add it to $regressions once fixed" >&2
    exit 1
}
grep -E "^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb)" "$corpus/.log" || true
