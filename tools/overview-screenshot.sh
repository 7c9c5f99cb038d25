#!/usr/bin/env bash
# The README's picture of the Roster Overview, from the demo ROM with a few
# stats changed and compared with the demo itself, so that the marks and the
# chart's outlines show. Needs a build (bash tools/run.sh, or cmake --build).
# Usage: bash tools/overview-screenshot.sh [BUILD_DIR] [OUT.png] [light|dark] [LANGUAGE]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/roster-overview.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/tools/make_demo_rom" "$work/demo.nes" >/dev/null
"$build/zembrit" export "$work/demo.nes" -o "$work/demo.csv"
sed -e 's/^Wrestler,1,[0-9]*,/Wrestler,1,250,/' -e 's/^\(Street Fighter,3,[0-9]*\),[0-9]*,/\1,95,/' \
    -e 's/^Judo Fighter,2,[0-9]*,/Judo Fighter,2,90,/' "$work/demo.csv" >"$work/hack.csv"
"$build/zembrit" import "$work/demo.nes" "$work/hack.csv" -o "$work/hack.nes" >/dev/null
mkdir -p "$(dirname "$out")"
# The settings of a user of its own: the picture shows the program's defaults.
XDG_CONFIG_HOME="$work/config" "$build/tools/make_overview_screenshot" "$work/hack.nes" "$work/demo.nes" "$out" \
    "${3:-light}" "${4:-}" 2>/dev/null
echo "wrote $out"
