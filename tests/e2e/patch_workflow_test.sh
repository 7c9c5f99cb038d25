#!/usr/bin/env bash
# Stacking patches in the real editor, by keyboard and pointer as a person
# would: apply two patches made with zembrit patch to the open ROM, accept
# the suggested name, revert one patched fighter to the ROM the patches were
# applied to, save; then edit and Save As a new file. Every byte of each
# file must be as expected, and the ROM itself unchanged throughout.
# Usage: patch_workflow_test.sh ZEMBRIT_EDITOR MAKE_DEMO_ROM ZEMBRIT
source "$(dirname "$0")/x_session.sh"

zembrit=$3
rom="$work_dir/rom.nes"
"$2" "$rom" >/dev/null
cp "$rom" "$work_dir/original.nes"
"$zembrit" export "$rom" -o "$work_dir/rom.csv"
table() {  # table NAME SED_SCRIPT: a copy of rom.nes with the table's change
    sed -e "$2" "$work_dir/rom.csv" >"$work_dir/$1.csv"
    "$zembrit" import "$rom" "$work_dir/$1.csv" -o "$work_dir/$1.nes" >/dev/null
}
table a 's/^\(Wrestler,2,[0-9]*\),[0-9]*,/\1,40,/'      # Wrestler 2's Punch
table b 's/^Judo Fighter,4,[0-9]*,/Judo Fighter,4,50,/'  # Judo Fighter 4's HP
table both 's/^\(Wrestler,2,[0-9]*\),[0-9]*,/\1,40,/; s/^Judo Fighter,4,[0-9]*,/Judo Fighter,4,50,/'
"$zembrit" patch "$rom" "$work_dir/a.nes" --ips -o "$work_dir/a.ips" >/dev/null
"$zembrit" patch "$rom" "$work_dir/b.nes" --bps -o "$work_dir/b.bps" >/dev/null
# Wrestler 2 reverted: b's change alone.
cp "$work_dir/b.nes" "$work_dir/expected.nes"

start_x_server
editor_title='^rom\.nes — Zembrit Editor$' start_editor "$1" "$rom"

menu_command() {  # menu_command ALT_KEY LETTER
    xdotool windowfocus --sync "$main_window"
    press "$1"
    wait_for_shown_windows "the menu did not open" 2
    press "$2"
}

menu_command alt+f t                    # Apply Patches…
dialog=$(wait_for_window '^Patches to Apply$')
xdotool mousemove --window "$dialog" 100 100
wait_for_focus "$dialog"
type_text "\"$work_dir/a.ips\" \"$work_dir/b.bps\""
press Return
wait_until_gone '^Patches to Apply$'
dialog=$(wait_for_window '^Apply Patches$')
wait_for_focus "$dialog"
press alt+a                             # Apply…
dialog=$(wait_for_window '^Save Patched ROM$')
wait_for_focus "$dialog"
press Return                            # the suggested "rom (patched).nes"
wait_until_gone '^Save Patched ROM$'
wait_for_title "after Apply Patches" "rom (patched).nes — Zembrit Editor"
patched="$work_dir/rom (patched).nes"
for _ in $(seq 100); do
    cmp -s "$patched" "$work_dir/both.nes" && break
    sleep 0.2
done
cmp -s "$patched" "$work_dir/both.nes" ||
    fail "the patched ROM is not the ROM with both changes: $("$zembrit" diff "$work_dir/both.nes" "$patched")"

# Wrestler 2, marked as changed from rom.nes, back to it.
xdotool windowfocus --sync "$main_window"
click_at "$main_window" 65 $((99 + menu_height))
menu_command alt+e f                    # Revert Fighter to Original
wait_for_title "after the revert" "rom (patched).nes* — Zembrit Editor"
xdotool windowfocus --sync "$main_window"
press ctrl+s
wait_for_title "after Save Current" "rom (patched).nes — Zembrit Editor"
for _ in $(seq 100); do
    cmp -s "$patched" "$work_dir/expected.nes" && break
    sleep 0.2
done
cmp -s "$patched" "$work_dir/expected.nes" ||
    fail "the saved ROM differs from the expected one: $("$zembrit" diff "$work_dir/expected.nes" "$patched")"

# Save As: the edit goes to the new file alone.
cp "$patched" "$work_dir/patched-before.nes"
type_into "${wrestler1_hp[@]}" 222
menu_command alt+f v                    # Save As…
dialog=$(wait_for_window '^Save As$')
wait_for_focus "$dialog"
press ctrl+a
type_text "$work_dir/copy.nes"
press Return
wait_until_gone '^Save As$'
wait_for_title "after Save As" "copy.nes — Zembrit Editor"
"$zembrit" export "$work_dir/expected.nes" | sed -e 's/^Wrestler,1,[0-9]*,/Wrestler,1,222,/' >"$work_dir/copy.csv"
"$zembrit" import "$work_dir/expected.nes" "$work_dir/copy.csv" -o "$work_dir/expected-copy.nes" >/dev/null
cmp -s "$work_dir/copy.nes" "$work_dir/expected-copy.nes" ||
    fail "the copy differs from the expected one: $("$zembrit" diff "$work_dir/expected-copy.nes" "$work_dir/copy.nes")"
cmp -s "$patched" "$work_dir/patched-before.nes" || fail "Save As changed the file it saved from"
cmp -s "$rom" "$work_dir/original.nes" || fail "the ROM the patches were applied to changed"

echo "patch_workflow_test: 1 passed, 0 failed"
