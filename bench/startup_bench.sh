#!/usr/bin/env bash
# Start-up of the editor, from starting the process to its window fully
# drawn (the last change the X server's Damage extension reports before the
# window stays unchanged), with and without a ROM named on the command line,
# against the floor: a Qt window of the same size with one label, which
# loads the font database first as every window with text must. Run in a
# private X server, round by round, each round in a rotated order; medians,
# the middle half and n. Also the time to the window mapped.
# Usage: bench/startup_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-21}

work_dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work_dir/display" 2>/dev/null &
x_pid=$!
trap 'kill $x_pid 2>/dev/null; rm -rf "$work_dir"' EXIT
for _ in $(seq 100); do [ -s "$work_dir/display" ] && break; sleep 0.05; done
mkdir -m 700 "$work_dir/runtime"
export DISPLAY=":$(cat "$work_dir/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work_dir/runtime"
# The editor's settings and recent list, the run's own.
export XDG_CONFIG_HOME="$work_dir/config" XDG_DATA_HOME="$work_dir/data" XDG_CACHE_HOME="$work_dir/cache"
"$build/tools/make_demo_rom" "$work_dir/demo.nes" >/dev/null

watch="$build/bench/window_drawn_watch"
programs=("$build/bench/empty_window --with-text" "$build/zembrit_editor" "$build/zembrit_editor $work_dir/demo.nes")
names=("a window with one label (floor)" "zembrit_editor" "zembrit_editor with a ROM")
for program in "${programs[@]}"; do $watch $program >/dev/null; done   # warm the file cache
for round in $(seq 0 $((runs - 1))); do
    for k in "${!programs[@]}"; do
        i=$(((k + round) % ${#programs[@]}))
        read -r mapped drawn < <($watch ${programs[i]})
        echo "$i $mapped $drawn" >>"$work_dir/times"
    done
done
for i in "${!programs[@]}"; do
    read -r drawn q1 q3 n < <(awk -v i="$i" '$1 == i { print $3 }' "$work_dir/times" | sort -n |
        awk '{ v[NR] = $1 } END { printf "%.1f %.1f %.1f %d\n", v[int((NR + 1) / 2)], v[int((NR + 3) / 4)], v[int((3 * NR + 1) / 4)], NR }')
    read -r mapped _ < <(awk -v i="$i" '$1 == i { print $2 }' "$work_dir/times" | sort -n |
        awk '{ v[NR] = $1 } END { printf "%.1f\n", v[int((NR + 1) / 2)] }')
    medians[i]=$drawn
    printf '%-32s drawn %6s ms (middle half %s-%s, n=%s), mapped %6s ms\n' "${names[i]}:" "$drawn" "$q1" "$q3" "$n" "$mapped"
done
awk -v f="${medians[0]}" -v e="${medians[1]}" -v r="${medians[2]}" \
    'BEGIN { printf "drawn, to the floor: without a ROM %.2f, with one %.2f\n", e / f, r / f }'
