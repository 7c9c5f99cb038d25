#!/usr/bin/env bash
# Edit, play: in the real editor, an edit left unsaved and F5 start FCEUX,
# which the editor finds installed by itself, on a copy whose records hold
# the edit; the ROM on disk stays as it was, and the edit unsaved.
# Usage: play_in_emulator_test.sh ZEMBRIT_EDITOR MAKE_DEMO_ROM ZEMBRIT
source "$(dirname "$0")/x_session.sh"

zembrit=$3
fceux=$(PATH="$PATH:/usr/games" command -v fceux) || fail "FCEUX is not installed"
rom="$work_dir/rom.nes"
"$2" "$rom" >/dev/null
cp "$rom" "$work_dir/original.nes"
# FCEUX keeps its configuration in the home folder; no sound card here.
export HOME="$work_dir/home" SDL_AUDIODRIVER=dummy
mkdir -p "$HOME"
# FCEUX runs detached from the editor; it must be gone before its caches in
# the test's folders are removed, or it writes there while they go.
stop_emulator() {
    local pattern="^$fceux .*$work_dir" signal
    for signal in TERM KILL; do
        pkill "-$signal" -f "$pattern" 2>/dev/null || return 0
        for _ in $(seq 100); do
            pgrep -f "$pattern" >/dev/null || return 0
            sleep 0.1
        done
    done
}
trap 'stop_emulator; stop_all' EXIT

start_x_server
editor_title='^rom\.nes — Zembrit Editor$' start_editor "$1" "$rom"
type_into "${wrestler1_hp[@]}" 222
press Tab
wait_for_title "after the edit" "rom.nes* — Zembrit Editor"
press F5
wait_for_window '^FCEUX' >/dev/null

copies=("$XDG_CACHE_HOME"/Zembrit/zembrit_editor/play/*-*/*/rom.nes)
[ ${#copies[@]} = 1 ] && [ -f "${copies[0]}" ] || fail "no copy to play was written: ${copies[*]}"
pgrep -f "^$fceux ${copies[0]}\$" >/dev/null || fail "FCEUX does not play the copy: $(pgrep -af fceux)"
expected="Wrestler 1 HP: $(od -An -tu1 -j $((0x10AF9)) -N 1 "$rom" | tr -d ' ') -> 222"
[ "$("$zembrit" diff "$rom" "${copies[0]}")" = "$expected" ] ||
    fail "the copy's records are not the edited ones: $("$zembrit" diff "$rom" "${copies[0]}")"
cmp -s "$rom" "$work_dir/original.nes" || fail "the ROM itself was written"
wait_for_title "with FCEUX running" "rom.nes* — Zembrit Editor"

echo "play_in_emulator_test: 1 passed, 0 failed"
