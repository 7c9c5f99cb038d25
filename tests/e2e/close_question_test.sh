#!/usr/bin/env bash
# Closing the real editor with an unsaved team: edit two teams, save one,
# close the window as a window manager would, answer the question with
# Enter (Save is its default), and compare every byte of the file. The title
# names the file and marks unsaved edits on the way. Then, with nothing
# unsaved, a close right after Load Rom ends the program, three times over.
# Usage: close_question_test.sh ZEMBRIT_EDITOR MAKE_DEMO_ROM CLOSE_WINDOW
source "$(dirname "$0")/x_session.sh"

rom="$work_dir/synthetic.nes"
"$2" "$rom" >/dev/null
cp "$rom" "$work_dir/original.nes"

start_x_server
start_editor "$1"

load_rom "$rom"
wait_for_title "after the load" "synthetic.nes — Zembrit Editor"

type_into "${wrestler1_hp[@]}" 222
wait_for_title "with an unsaved edit" "synthetic.nes* — Zembrit Editor"
pick_team End                       # Judo Fighter
type_into "${judo4_day[@]}" 9
click_at "$main_window" "${save_button[@]}"

# Close only once the save has landed, so the window is idle.
expect_changes "after saving Judo Fighter" "$((0x10BE9 + 7)):9 "
"$3" "$main_window"
question=""
for _ in $(seq 1 100); do
    question=$(xdotool search --onlyvisible --name '^Zembrit Editor$' 2>/dev/null | head -n 1 || true)
    [ -n "$question" ] && break
    sleep 0.1
done
[ -n "$question" ] || fail "no question appeared when the window was closed"
xdotool mousemove --window "$question" 20 20
press Return
wait_until_exited "after Save in the close question"

expected=$(cp "$work_dir/original.nes" "$work_dir/expected.nes"
    printf '\xde' | dd of="$work_dir/expected.nes" bs=1 seek=$((0x10AF9)) conv=notrunc status=none
    printf '\x09' | dd of="$work_dir/expected.nes" bs=1 seek=$((0x10BE9 + 7)) conv=notrunc status=none
    sha256sum < "$work_dir/expected.nes")
[ "$(sha256sum < "$rom")" = "$expected" ] || fail "the file is not the original with exactly the two edits: $(cmp -l "$work_dir/original.nes" "$rom" | tr '\n' ' ')"

# With nothing unsaved, a close request right after Load Rom ends the
# program at once, every time: no question, no window left behind.
for round in 1 2 3; do
    start_editor "$1"
    load_rom "$rom"
    wait_for_title "round $round, after the load" "synthetic.nes — Zembrit Editor"
    "$3" "$main_window"
    wait_until_exited "round $round, closing with nothing unsaved"
done
echo "close_question_test: 2 passed, 0 failed"
