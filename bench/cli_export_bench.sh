#!/usr/bin/env bash
# zembrit export against the floor of a process that reads the same 248 bytes
# (the sixteen records and the gaps between them) and prints them, on a
# 512 KiB ROM. Usage: bench/cli_export_bench.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rom="$work/rom.nes"
head -c 16 "$("$build/tools/make_demo_rom" "$work/demo.nes" >/dev/null; echo "$work/demo.nes")" >"$rom"
tail -c +17 "$work/demo.nes" | head -c $((512 * 1024 - 16)) >>"$rom"
if command -v xxd >/dev/null; then
    floor="xxd -s $((0x10AF9)) -l 248 $rom"
else
    floor="od -A x -t x1 -j $((0x10AF9)) -N 248 $rom"
fi

hyperfine -N --warmup 20 --runs 300 --export-csv "$work/times.csv" \
    "$floor" "$build/zembrit export $rom" >&2
awk -F, 'NR == 2 { floor = $2 } NR == 3 { export_ = $2 }
         END { printf "floor %.2f ms, zembrit export %.2f ms, ratio %.2f\n", floor * 1000, export_ * 1000, export_ / floor }' \
    "$work/times.csv"
