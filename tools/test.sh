#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: once built
# with AddressSanitizer and UndefinedBehaviorSanitizer, once in the ordinary
# build; in between, the fuzz targets (clang, under the same sanitizers)
# replay their saved inputs and fuzz for a few seconds each, the core built
# in WebAssembly is held against the native zembrit in node and the web page
# is driven in Chromium, Firefox ESR and WebKitGTK, and the Windows cross build (MinGW-w64, against Qt
# for Windows built once from Debian's source and cached) runs its tests
# under Wine, comparing zembrit.exe's outputs with the ordinary build's
# zembrit. The ordinary run comes last so its summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each stage's time is printed as the next begins; the last stage's, ctest's
# own, comes just before its summary, which closes the output.
stage_name=""
stage_start=$SECONDS
stage() {
    [ -n "$stage_name" ] && echo "== $stage_name: $((SECONDS - stage_start)) s"
    stage_name=$1
    stage_start=$SECONDS
    echo "== $stage_name"
}

stage "installing what is missing"
bash tools/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

stage "sanitizer build and tests"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset sanitize -j "$jobs"

stage "fuzz targets"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"

stage "ordinary build"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"

stage "web page: the core in WebAssembly and its declaration (node), and the page (Chromium)"
bash tools/build-web.sh
ctest --preset wasm -j 2 -R "wasm_core|wasm_module|chromium"

stage "web page in Firefox ESR"
ctest --preset wasm -R firefox

stage "web page in WebKitGTK"
ctest --preset wasm -R webkit

stage "Qt for Windows (built once, then reused from the cache)"
bash tools/build-qt-windows.sh

stage "Windows cross build and tests under Wine"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
# The editor's widget tests need an X server for Wine's windows.
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" ctest --preset windows -j "$jobs"

stage "ordinary tests"
ctest --preset default -j "$jobs"
