#!/usr/bin/env bash
# The Roster Overview in the real editor, from the keyboard as a person
# would: open it from the View menu, select Wrestler 1 and 2's HP and Punch,
# paste a two-by-two block a spreadsheet put on the clipboard (xclip), save
# from the main window; exactly those four bytes change.
# Usage: overview_paste_test.sh ZEMBRIT_EDITOR MAKE_DEMO_ROM
source "$(dirname "$0")/x_session.sh"

command -v xclip >/dev/null || fail "xclip is not installed"
rom="$work_dir/rom.nes"
"$2" "$rom" >/dev/null
cp "$rom" "$work_dir/original.nes"

start_x_server
editor_title='^rom\.nes — Zembrit Editor$' start_editor "$1" "$rom"
xdotool windowfocus --sync "$main_window"
press alt+v
wait_for_shown_windows "the View menu did not open" 2
press o
overview=$(wait_for_window '^Roster Overview$')
xdotool windowfocus --sync "$overview"
wait_for_focus "$overview"
# From the team filter into the table, its first cell, then the block.
press Tab ctrl+Home Right shift+Right shift+Down
printf '201\t31\n202\t32\n' | xclip -selection clipboard
press ctrl+v
xdotool windowfocus --sync "$main_window"
wait_for_title "after the paste" "rom.nes* — Zembrit Editor"
press ctrl+s
wait_for_title "after Save Current" "rom.nes — Zembrit Editor"
w1=$((0x10AF9)) w2=$((0x10B09))
expect_changes "after the paste and the save," "$w1:201 $((w1 + 1)):31 $w2:202 $((w2 + 1)):32 "

echo "overview_paste_test: 1 passed, 0 failed"
