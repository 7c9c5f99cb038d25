#!/usr/bin/env bash
# Start-up of the editor against two floors, from starting the process to its
# window being mapped, in a private X server: an empty Qt window of the same
# size, and the same window with one label, which loads the font database
# first as every window with text must.
# Usage: bench/startup_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-30}

work_dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work_dir/display" 2>/dev/null &
x_pid=$!
trap 'kill $x_pid 2>/dev/null; rm -rf "$work_dir"' EXIT
for _ in $(seq 100); do [ -s "$work_dir/display" ] && break; sleep 0.05; done
mkdir -m 700 "$work_dir/runtime"
export DISPLAY=":$(cat "$work_dir/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work_dir/runtime"

watch="$build/bench/window_shown_watch"
"$watch" 3 "$build/zembrit_editor" >/dev/null   # warm the file cache
read -r bare_median bare_best < <("$watch" "$runs" "$build/bench/empty_window")
read -r text_median text_best < <("$watch" "$runs" "$build/bench/empty_window" --with-text)
read -r editor_median editor_best < <("$watch" "$runs" "$build/zembrit_editor")
printf 'empty window (floor):        median %6s ms, best %6s ms\n' "$bare_median" "$bare_best"
printf 'empty window with one label: median %6s ms, best %6s ms\n' "$text_median" "$text_best"
printf 'zembrit_editor:              median %6s ms, best %6s ms\n' "$editor_median" "$editor_best"
awk -v e="$editor_median" -v f="$bare_median" -v t="$text_median" \
    'BEGIN { printf "ratio to the empty window: %.2f; to the window with a label: %.2f\n", e / f, e / t }'
