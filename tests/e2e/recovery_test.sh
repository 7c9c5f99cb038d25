#!/usr/bin/env bash
# Work that survives a killed editor: an edit typed, the editor killed with
# SIGKILL before any save, and the next editor (started with another ROM)
# asks at once; Enter recovers the edit into the ROM it belongs to, unsaved,
# and Ctrl+S writes exactly that byte. Nothing reached the file before.
# Usage: recovery_test.sh ZEMBRIT_EDITOR MAKE_DEMO_ROM
source "$(dirname "$0")/x_session.sh"

rom="$work_dir/synthetic.nes"
"$2" "$rom" >/dev/null
cp "$rom" "$work_dir/original.nes"
other="$work_dir/other.nes"
"$2" "$other" >/dev/null
journals="$XDG_DATA_HOME/zembrit-editor/recovery"

start_x_server
editor_title="^synthetic.nes — Zembrit Editor\$" start_editor "$1" "$rom"
type_into "${wrestler1_hp[@]}" 222
wait_for_title "after an edit" "synthetic.nes* — Zembrit Editor"
# The journal follows the edits a moment later: killed once it holds the
# whole value (Wrestler 1's HP, the first of the edited records, is 0xde).
journaled() { cat "$journals"/*.journal 2>/dev/null | grep -q '^edited de'; }
for _ in $(seq 200); do
    journaled && break
    sleep 0.1
done
journaled || fail "no journal holds the edit"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
[ -z "$(changed_bytes)" ] || fail "the file changed before any save: $(changed_bytes)"

editor_title="^other.nes — Zembrit Editor\$" start_editor "$1" "$other"
wait_for_shown_windows "no question about the killed editor's changes" 2
question=$(xdotool search --onlyvisible --name '^Zembrit Editor$' | head -n 1)
xdotool mousemove --window "$question" 20 20
wait_for_focus "$question"
press Return                        # Recover, the default
wait_for_shown_windows "the question stayed" 1
wait_for_title "after recovering" "synthetic.nes* — Zembrit Editor"
[ -z "$(changed_bytes)" ] || fail "recovering wrote into the file: $(changed_bytes)"
click_at "$main_window" "${wrestler1_hp[@]}"
press ctrl+s
expect_changes "after saving the recovered edit" "$((0x10AF9)):222 "
wait_for_title "after the save" "synthetic.nes — Zembrit Editor"
echo "recovery_test: 1 passed, 0 failed"
