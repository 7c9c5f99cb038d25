#!/usr/bin/env bash
# A person's whole editing cycle in the real editor: Load Rom through the real
# open dialog, type a value, pick another team, type another, Save Current,
# then back to the first team and save again. After each save the ROM must
# differ from the original in exactly the intended bytes.
# Usage: editing_cycle_test.sh ZEMBRIT_EDITOR MAKE_DEMO_ROM
source "$(dirname "$0")/x_session.sh"

rom="$work_dir/synthetic.nes"
"$2" "$rom" >/dev/null
cp "$rom" "$work_dir/original.nes"

# Prints "offset:value" (decimal, 0-based) for every byte that differs.
changed_bytes() {
    cmp -l "$work_dir/original.nes" "$rom" | awk '
        function octal(s,  v, i) { v = 0; for (i = 1; i <= length(s); i++) v = v * 8 + substr(s, i, 1); return v }
        { printf "%d:%d\n", $1 - 1, octal($3) }' | tr '\n' ' ' || true
}

# Waits up to 20 s for the file to differ in exactly the bytes given, since
# a loaded machine (sanitizers, parallel tests) may take a while to save.
expect_changes() {  # expect_changes WHAT EXPECTED
    local actual
    for _ in $(seq 1 100); do
        actual=$(changed_bytes)
        [ "$actual" = "$2" ] && return 0
        sleep 0.2
    done
    fail "$1 the changes are '$actual'"
}

start_x_server
start_editor "$1"

load_rom "$rom"
sleep 0.5
[ -z "$(changed_bytes)" ] || fail "loading changed the file: $(changed_bytes)"

type_into "${wrestler1_hp[@]}" 222
pick_team End                       # Judo Fighter
type_into "${judo4_day[@]}" 9
click_at "$main_window" "${save_button[@]}"
expect_changes "after saving Judo Fighter" "$((0x10BE9 + 7)):9 "

pick_team Home                      # back to Wrestler: the edit is still there
click_at "$main_window" "${save_button[@]}"
expect_changes "after saving Wrestler" "$((0x10AF9)):222 $((0x10BE9 + 7)):9 "

[ "$(stat -c %s "$rom")" = "$(stat -c %s "$work_dir/original.nes")" ] || fail "the file's length changed"
echo "editing_cycle_test: 1 passed, 0 failed"
