#!/usr/bin/env bash
# The sources whose texts a user reads translated, one path a line: each
# library and front end but zembrit (which writes English), the tests,
# benchmarks and tools; a library added later is listed without being named
# here. The web page's TypeScript is read apart (web/tools/page-texts.mjs).
# Usage: translated-sources.sh   (from anywhere in the checkout)
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -- '*.cpp' '*.h' '*.ui'
else
    find . -path ./build\* -prune -o -path '*/node_modules' -prune -o \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) -print | sed 's|^\./||'
fi | grep -v -E '^(build[^/]*|cli|tests|bench|tools|packaging|web/page|web/tests)/' | sort
