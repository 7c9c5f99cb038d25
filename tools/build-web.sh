#!/usr/bin/env bash
# Builds the web page into build-web/, a static site any web server can
# serve from any folder: the core in WebAssembly (the wasm preset, in
# build-wasm/), then the page around it (web/, TypeScript bundled by
# esbuild). The icons are drawn by the native build's make_icon, so the
# ordinary build's tools are built too. Installs nothing: run
# tools/install-deps.sh first (tools/run-web.sh and tools/test.sh do).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

(cd web && npm ci --no-audit --no-fund --loglevel=error)
zlib=$(bash tools/build-zlib-wasm.sh)
cmake --preset wasm -DZLIB_INCLUDE_DIR="$zlib/include" -DZLIB_LIBRARY="$zlib/lib/libz.a" >/dev/null
cmake --build --preset wasm -j "$jobs"

cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target make_icon zembrit
icons=build/web-icons
QT_QPA_PLATFORM=offscreen build/tools/make_icon "$icons" >/dev/null

(cd web && npx tsc -p tsconfig.json && npx tsc -p tsconfig.tests.json && npx tsc -p tsconfig.worker.json)
node web/tools/build-page.mjs --module build-wasm/web --icons "$icons" --out build-web
