#!/usr/bin/env bash
# ROMs named on the real editor's command line. A name whose bytes are not
# UTF-8 must not turn into another file's name: with "x\xff.nes" named and
# "x\xef\xbf\xbd.nes" (the name Qt's text would make of it) beside it, the
# editor refuses the name, opens neither, and a save writes nothing. Two
# ROMs named: the first opens, and the user is told of the second.
# Usage: command_line_names_test.sh ZEMBRIT_EDITOR MAKE_DEMO_ROM
source "$(dirname "$0")/x_session.sh"

unkept=$(printf '%s/x\xff.nes' "$work_dir")
lookalike=$(printf '%s/x\xef\xbf\xbd.nes' "$work_dir")
"$2" "$unkept" >/dev/null
"$2" "$lookalike" >/dev/null
before=$(cat "$unkept" "$lookalike" | sha256sum)

start_x_server
start_editor "$1" "$unkept"
wait_for_shown_windows "with the name refused" 2
press Return
wait_for_shown_windows "after the refusal" 1
# The box bore the main window's title too: the window left is the main one.
main_window=$(wait_for_window "^Zembrit Editor\$")
[ "$(xdotool getwindowname "$main_window")" = "Zembrit Editor" ] ||
    fail "a ROM was opened: the title is $(xdotool getwindowname "$main_window")"
xdotool windowactivate --sync "$main_window" 2>/dev/null || true
press ctrl+s
sleep 0.5
[ "$(cat "$unkept" "$lookalike" | sha256sum)" = "$before" ] || fail "a file was written"
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""

first="$work_dir/first.nes" second="$work_dir/second.nes"
"$2" "$first" >/dev/null
cp "$first" "$second"
start_editor_titled() { editor_title="$2" start_editor "$1" "${@:3}"; }
start_editor_titled "$1" "^first.nes — Zembrit Editor\$" "$first" "$second"
wait_for_shown_windows "with the second ROM not opened" 2
press Return
wait_for_shown_windows "after the notice" 1
wait_for_title "with the first ROM open" "first.nes — Zembrit Editor"
echo "command_line_names_test: 2 passed, 0 failed"
