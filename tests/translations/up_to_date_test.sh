#!/usr/bin/env bash
# The translation sources hold exactly the texts the sources mark: updating
# a copy of them changes nothing. A text added without running
# tools/update-translations.sh would otherwise go out untranslated unnoticed.
# Usage: up_to_date_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir"/translations/*.ts "$work"/
bash "$source_dir/tools/update-translations.sh" "$work"
failed=0
for ts in "$source_dir"/translations/*.ts; do
    if ! cmp -s "$ts" "$work/$(basename "$ts")"; then
        echo "FAIL: $(basename "$ts") is not up to date; run tools/update-translations.sh and translate:" >&2
        diff "$ts" "$work/$(basename "$ts")" | head -20 >&2
        failed=1
    fi
done
[ "$failed" = 0 ] || exit 1
echo "up_to_date_test: 1 passed, 0 failed"
