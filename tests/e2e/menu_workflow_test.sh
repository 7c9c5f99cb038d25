#!/usr/bin/env bash
# The menus' workflow in the real editor, by keyboard as a person would:
# load, edit, Export Table, edit the table, Import Table, Create Patch (which
# first saves), then zembrit apply of that patch to the original gives the
# saved ROM byte for byte.
# Usage: menu_workflow_test.sh ZEMBRIT_EDITOR MAKE_DEMO_ROM ZEMBRIT
source "$(dirname "$0")/x_session.sh"

rom="$work_dir/demo.nes"
"$2" "$rom" >/dev/null
cp "$rom" "$work_dir/original.nes"
zembrit=$3

start_x_server
editor_title='^demo\.nes — Zembrit Editor$' start_editor "$1" "$rom"

# Opens the File menu with Alt+F and picks the command with its underlined
# letter. With no window manager here, the focus a closed dialog leaves goes
# to the root window; a window manager would hand it back to the editor.
file_command() {
    xdotool windowfocus --sync "$main_window"
    press alt+f
    wait_for_shown_windows "the File menu did not open" 2
    press "$1"
}

# Types path into the file dialog named title and confirms it.
answer_dialog() {  # answer_dialog TITLE PATH
    local dialog
    dialog=$(wait_for_window "$1")
    xdotool mousemove --window "$dialog" 100 100
    wait_for_focus "$dialog"
    type_text "$2"
    press Return
    wait_until_gone "$1"
}

# Presses the default button of the message box now shown.
confirm_box() {
    local box
    box=$(wait_for_window '^Zembrit Editor$')
    wait_for_focus "$box"
    press Return
    wait_until_gone '^Zembrit Editor$'
}

wait_for_file() {
    for _ in $(seq 200); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    fail "$1 was not written"
}

type_into "${wrestler1_hp[@]}" 123
wait_for_title "after an edit" "demo.nes* — Zembrit Editor"

file_command e
answer_dialog '^Export Table$' "$work_dir/table.csv"
wait_for_file "$work_dir/table.csv"
grep -qx 'Wrestler,1,123,.*' "$work_dir/table.csv" || fail "the export lacks the unsaved edit: $(head -3 "$work_dir/table.csv")"
[ -z "$(changed_bytes)" ] || fail "the export changed the ROM: $(changed_bytes)"

# The same table, one more value changed, as a person edits it in a text editor.
sed 's/^Judo Fighter,4,[0-9]*,/Judo Fighter,4,77,/' "$work_dir/table.csv" >"$work_dir/edited.csv"
file_command i
answer_dialog '^Open$' "$work_dir/edited.csv"
confirm_box                             # "16 records imported, 1 of them changed."
[ -z "$(changed_bytes)" ] || fail "the import wrote the ROM: $(changed_bytes)"

file_command p
confirm_box                             # Save changes to Wrestler and Judo Fighter first: Save
expect_changes "after saving for the patch" "$((0x10AF9)):123 $((0x10BE9)):77 "
answer_dialog '^Original ROM' "$work_dir/original.nes"
answer_dialog '^Create Patch$' "$work_dir/edit.ips"
confirm_box                             # "Patch written to ..."
wait_for_file "$work_dir/edit.ips"

"$zembrit" apply "$work_dir/edit.ips" "$work_dir/original.nes" -o "$work_dir/result.nes" >/dev/null ||
    fail "zembrit apply refused the window's patch"
cmp -s "$work_dir/result.nes" "$rom" || fail "the patched original differs from the saved ROM"
[ "$(xdotool getwindowname "$main_window")" = "demo.nes — Zembrit Editor" ] || fail "unsaved edits remain"

echo "menu_workflow_test: 1 passed, 0 failed"
