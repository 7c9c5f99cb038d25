#!/usr/bin/env bash
# Installs what is missing, builds, makes the demo ROM if there is none yet,
# and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
build/tools/make_demo_rom build/demo.nes
exec build/zembrit_editor
