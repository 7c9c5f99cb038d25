#!/usr/bin/env bash
# Taking a hack back towards its original in the real editor, by keyboard
# and pointer as a person would: compare a hacked ROM with the original,
# revert a team, paste a row copied from a CSV into a fighter, add 1 to a
# column with Adjust Stats, save; the ROM must then hold exactly those
# values and no other byte may change.
# Usage: compare_workflow_test.sh ZEMBRIT_EDITOR MAKE_DEMO_ROM ZEMBRIT
source "$(dirname "$0")/x_session.sh"

zembrit=$3
"$2" "$work_dir/original.nes" >/dev/null
"$zembrit" export "$work_dir/original.nes" -o "$work_dir/original.csv"

# The hack: two Wrestlers and a Judo Fighter changed.
sed -e 's/^Wrestler,1,[0-9]*,/Wrestler,1,200,/' -e 's/^\(Wrestler,2,[0-9]*\),[0-9]*,/\1,90,/' \
    -e 's/^Judo Fighter,4,[0-9]*,/Judo Fighter,4,50,/' "$work_dir/original.csv" >"$work_dir/hack.csv"
rom="$work_dir/hack.nes"
"$zembrit" import "$work_dir/original.nes" "$work_dir/hack.csv" -o "$rom" >/dev/null

# What the steps below must leave: the Wrestlers as in the original but the
# third with the Kung Fu Fighter's values, every Wrestler's Speed one higher
# (at most 11), and the Judo Fighter as hacked.
row=$(grep '^Kung Fu Fighter,2,' "$work_dir/original.csv")
awk -F, -v OFS=, -v row="$row" '
    NR > 1 && $1 == "Wrestler" {
        if ($2 == 3) { split(row, v, ","); for (i = 3; i <= 10; i++) $i = v[i] }
        $8 = $8 + 1 > 11 ? 11 : $8 + 1
    }
    NR > 1 && $1 == "Judo Fighter" && $2 == 4 { $3 = 50 }
    { print }' "$work_dir/original.csv" >"$work_dir/expected.csv"
"$zembrit" import "$work_dir/original.nes" "$work_dir/expected.csv" -o "$work_dir/expected.nes" >/dev/null

start_x_server
editor_title='^hack\.nes — Zembrit Editor$' start_editor "$1" "$rom"

# Opens a menu with its Alt key and picks the command with its underlined
# letter. With no window manager here, the focus a closed dialog leaves goes
# to the root window; a window manager would hand it back to the editor.
menu_command() {  # menu_command ALT_KEY LETTER
    xdotool windowfocus --sync "$main_window"
    press "$1"
    wait_for_shown_windows "the menu did not open" 2
    press "$2"
}

menu_command alt+f o
dialog=$(wait_for_window '^Original ROM')
xdotool mousemove --window "$dialog" 100 100
wait_for_focus "$dialog"
type_text "$work_dir/original.nes"
press Return
wait_until_gone '^Original ROM'

menu_command alt+e t                    # Revert Team to Original
wait_for_title "after the revert" "hack.nes* — Zembrit Editor"

# A row of the CSV, as a spreadsheet or text editor copies it, into member 3.
printf '%s\n' "$row" | xclip -selection clipboard
xdotool windowfocus --sync "$main_window"
click_at "$main_window" 65 $((139 + menu_height))
press ctrl+shift+v

menu_command alt+e a                    # Adjust Stats…
dialog=$(wait_for_window '^Adjust Stats$')
wait_for_focus "$dialog"
type_text S                             # Stat: Speed; the team, add 1 are the defaults
press Return
wait_until_gone '^Adjust Stats$'

xdotool windowfocus --sync "$main_window"
press ctrl+s
wait_for_title "after Save Current" "hack.nes — Zembrit Editor"
for _ in $(seq 100); do
    cmp -s "$rom" "$work_dir/expected.nes" && break
    sleep 0.2
done
if ! cmp -s "$rom" "$work_dir/expected.nes"; then
    fail "the saved ROM differs from the expected one: $("$zembrit" diff "$work_dir/expected.nes" "$rom")"
fi

echo "compare_workflow_test: 1 passed, 0 failed"
