#!/usr/bin/env bash
# A save whose backup cannot be made (the data folder is a file here) in the
# real editor: the question comes first, Enter answers No and nothing is
# written; asked again, Save Without Backup writes the edit alone.
# Usage: backup_question_test.sh ZEMBRIT_EDITOR MAKE_DEMO_ROM
source "$(dirname "$0")/x_session.sh"

rom="$work_dir/synthetic.nes"
"$2" "$rom" >/dev/null
cp "$rom" "$work_dir/original.nes"

start_x_server
echo blocked >"$work_dir/data"
export XDG_DATA_HOME="$work_dir/data"
start_editor "$1"

load_rom "$rom"
type_into "${wrestler1_hp[@]}" 222
wait_for_title "after an edit" "synthetic.nes* — Zembrit Editor"

# The question, over the window; its answer returns the window alone.
answer_backup_question() {  # answer_backup_question KEYS...
    click_at "$main_window" "${save_button[@]}"
    wait_for_shown_windows "no question before saving without a backup" 2
    local question
    question=$(xdotool search --onlyvisible --name '^Zembrit Editor$' | head -n 1)
    xdotool mousemove --window "$question" 20 20
    wait_for_focus "$question"
    press "$@"
    wait_for_shown_windows "the question stayed" 1
}

answer_backup_question Return       # No, the default
sleep 0.5
[ -z "$(changed_bytes)" ] || fail "No wrote into the file: $(changed_bytes)"
wait_for_title "after No" "synthetic.nes* — Zembrit Editor"

answer_backup_question shift+Tab space   # Save Without Backup
expect_changes "after saving without a backup" "$((0x10AF9)):222 "
wait_for_title "after the save" "synthetic.nes — Zembrit Editor"
[ -f "$XDG_DATA_HOME" ] || fail "the data folder's place was changed"
echo "backup_question_test: 1 passed, 0 failed"
