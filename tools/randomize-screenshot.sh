#!/usr/bin/env bash
# The README's picture of Randomize Stats, over the demo ROM. Needs a build
# (bash tools/run.sh, or cmake --build).
# Usage: bash tools/randomize-screenshot.sh [BUILD_DIR] [OUT.png] [LANGUAGE]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/randomize-stats.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/make_demo_rom" "$work/demo.nes" >/dev/null
mkdir -p "$(dirname "$out")"
XDG_CONFIG_HOME="$work/config" "$build/tools/make_randomize_screenshot" "$work/demo.nes" "$out" "${3:-}" 2>/dev/null
echo "wrote $out"
