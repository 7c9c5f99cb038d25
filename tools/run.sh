#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor with a ROM open:
# the one given (bash tools/run.sh my.nes), or else the demo ROM, made if
# there is none yet.
set -euo pipefail
rom=${1:+$(realpath -m -- "$1")}
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
if [ -z "$rom" ]; then
    build/tools/make_demo_rom build/demo.nes
    rom=$PWD/build/demo.nes
fi
exec build/zembrit_editor "$rom"
