#!/usr/bin/env bash
# A person's whole editing cycle in the real editor: Load Rom through the real
# open dialog, type a value, pick another team, type another, Save Current,
# then back to the first team and save again; then an edit taken back with
# Ctrl+Z and brought back with Ctrl+Y, saved each time. After each save the
# ROM must differ from the original in exactly the intended bytes.
# Usage: editing_cycle_test.sh ZEMBRIT_EDITOR MAKE_DEMO_ROM
source "$(dirname "$0")/x_session.sh"

rom="$work_dir/synthetic.nes"
"$2" "$rom" >/dev/null
cp "$rom" "$work_dir/original.nes"

start_x_server
export XDG_DATA_HOME="$work_dir/data"
start_editor "$1"

load_rom "$rom"
wait_for_title "after the load" "synthetic.nes — Zembrit Editor"
[ -z "$(changed_bytes)" ] || fail "loading changed the file: $(changed_bytes)"

type_into "${wrestler1_hp[@]}" 222
wait_for_title "after an edit" "synthetic.nes* — Zembrit Editor"
pick_team End                       # Judo Fighter
type_into "${judo4_day[@]}" 9
click_at "$main_window" "${save_button[@]}"
expect_changes "after saving Judo Fighter" "$((0x10BE9 + 7)):9 "
# The file as it was before the first save, kept where the README says.
backups=("$XDG_DATA_HOME"/zembrit-editor/backups/synthetic-*.nes)
[ "${#backups[@]}" = 1 ] && cmp -s "${backups[0]}" "$work_dir/original.nes" ||
    fail "no backup of the file as it was: ${backups[*]}"

pick_team Home                      # back to Wrestler: the edit is still there
click_at "$main_window" "${save_button[@]}"
expect_changes "after saving Wrestler" "$((0x10AF9)):222 $((0x10BE9 + 7)):9 "

# Ctrl+Z with the focus in a field takes the last edit back, showing its
# team; saved, the file is as it was. Ctrl+Y brings it back.
type_into "${wrestler1_hp[@]}" 17
pick_team End
press ctrl+z
wait_for_title "after the undo" "synthetic.nes — Zembrit Editor"
click_at "$main_window" "${save_button[@]}"
expect_changes "after undoing and saving Wrestler" "$((0x10AF9)):222 $((0x10BE9 + 7)):9 "
press ctrl+y
wait_for_title "after the redo" "synthetic.nes* — Zembrit Editor"
click_at "$main_window" "${save_button[@]}"
expect_changes "after redoing and saving Wrestler" "$((0x10AF9)):17 $((0x10BE9 + 7)):9 "
[ "$(ls "$XDG_DATA_HOME"/zembrit-editor/backups | wc -l)" = 1 ] || fail "a later save of the session kept another backup"

[ "$(stat -c %s "$rom")" = "$(stat -c %s "$work_dir/original.nes")" ] || fail "the file's length changed"
echo "editing_cycle_test: 1 passed, 0 failed"
