#!/usr/bin/env bash
# Brings the translation sources up to date with the window's texts: new
# texts are added unfinished, texts no longer used are dropped. Then
# translate the unfinished ones (Qt Linguist, or any editor); the build
# refuses none, but translations_test fails until all are done.
# Usage: update-translations.sh [FOLDER]   (the .ts files' folder; translations/)
set -euo pipefail
folder=$(realpath "${1:-$(dirname "$0")/../translations}")
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
ts_files=("$folder"/zembrit_editor_*.ts)
# The libraries below the window mark their texts with ZEMBRIT_TEXT; the web
# page marks its own in page_texts.js, and every other text its TypeScript
# asks for is listed by web/tools/page-texts.mjs (lupdate reads no
# TypeScript).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
node web/tools/page-texts.mjs web/page/src "$work/page_texts_asked.cpp"
bash tools/translated-sources.sh >"$work/sources"
"$lupdate" -silent -I . -locations none -no-obsolete -extensions cpp,h,ui,js -tr-function-alias QT_TRANSLATE_NOOP+=ZEMBRIT_TEXT \
    @"$work/sources" web/page/src/page_texts.js "$work/page_texts_asked.cpp" \
    -ts "${ts_files[@]}"
