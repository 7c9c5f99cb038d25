#!/usr/bin/env bash
# The portable ZIP as a Windows user gets it: made by CPack, unpacked, holding
# exactly the files it should and no path of the build machine; then its
# editor, in a real window under Wine on a private X server, used as a
# person would: started with a ROM whose folder has non-ASCII letters, a
# value typed and saved with Ctrl+S, closing with an unsaved edit (Cancel,
# then Save), Export Table and Create Patch from the menu through Windows'
# own file dialogs, and a missing file's error box. Judged by the file's bytes, the
# window titles and the boxes' texts (copied with Ctrl+C).
# Usage: portable_editor_test.sh BUILD_DIR MAKE_DEMO_ROM VERSION SOURCE_DIR QT_DIR
set -euo pipefail
build_dir=$1 make_demo_rom=$2 version=$3 source_dir=$4 qt_dir=$5
export WINEPREFIX=$build_dir/wineprefix-window
source "$(dirname "$0")/wine_x_session.sh"

cpack -G ZIP --config "$build_dir/CPackConfig.cmake" -B "$work_dir/package" >"$work_dir/cpack.log" 2>&1 ||
    { cat "$work_dir/cpack.log" >&2; fail "cpack did not make the ZIP"; }
zip=$work_dir/package/zembrit-editor-$version-windows-x86_64.zip
[ -f "$zip" ] || fail "no $zip"
unzip -q "$zip" -d "$work_dir/portable"
folder=$work_dir/portable/zembrit-editor-$version-windows-x86_64

expected_files="LICENSE.txt COPYRIGHT.txt Qt/LGPL-3.0-only.txt Qt/copyright Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
README.txt platforms/qwindows.dll qt.conf styles/qwindowsvistastyle.dll zembrit.exe zembrit_editor.exe \
translations/qtbase_es.qm translations/qtbase_pt_BR.qm translations/qtbase_fr.qm translations/qtbase_de.qm \
translations/qtbase_ja.qm Qt/translations/COPYRIGHT.txt Qt/translations/GPL-3.txt"
for file in $expected_files; do
    [ -f "$folder/$file" ] || [ -f "$folder/licenses/$file" ] || fail "the ZIP has no $file"
done
# Nothing else that runs: no other DLL, plugin or program.
actual_code=$(cd "$folder" && find . -name '*.dll' -o -name '*.exe' | sort | tr '\n' ' ')
[ "$actual_code" = "./Qt6Core.dll ./Qt6Gui.dll ./Qt6Widgets.dll ./platforms/qwindows.dll ./styles/qwindowsvistastyle.dll ./zembrit.exe ./zembrit_editor.exe " ] ||
    fail "the ZIP's programs and DLLs are: $actual_code"
[ "$(find "$folder/img" -name '*.bmp' | wc -l)" = 16 ] || fail "the ZIP does not hold the 16 portraits"
for place in "$source_dir" "$build_dir" "$(realpath "$qt_dir")" "${XDG_CACHE_HOME:-$HOME/.cache}/zembrit-editor"; do
    if grep -rlaF "$place" "$folder" >"$work_dir/paths.log"; then
        fail "files name the build machine's $place: $(tr '\n' ' ' <"$work_dir/paths.log")"
    fi
done

start_wine_session
[ "$("$wine_run" "$folder/zembrit.exe" --version | tr -d '\r')" = "zembrit $version" ] || fail "zembrit.exe --version"

mkdir -p "$work_dir/Röms ゲーム"
rom="$work_dir/Röms ゲーム/demo.nes"
"$make_demo_rom" "$work_dir/demo.nes" >/dev/null
mv "$work_dir/demo.nes" "$rom"
cp "$rom" "$work_dir/original.nes"

# Started with the ROM: the title names it, and the first field has the focus.
start_windows_program "$folder/zembrit_editor.exe" "$(windows_path "$rom")"
main_window=$(wait_for_window '^demo\.nes — Zembrit Editor$')
wait_for_focus "$main_window"
press ctrl+a
type_text 123
press ctrl+s
expect_changes "after typing 123 into HP and Ctrl+S," "$((0x10AF9)):123 "

# An unsaved edit: closing asks; Cancel keeps the window and writes nothing.
press Tab ctrl+a
type_text 44
wait_for_title "with an unsaved edit" "demo.nes* — Zembrit Editor"
press alt+F4
wait_for_windows_named "after Alt+F4" '^Zembrit Editor$' 1
question=$(copied_box_text)
[[ "$question" == *"Save changes to Wrestler before closing?"* ]] || fail "the close question reads: $question"
press Escape
wait_for_windows_named "after Cancel" '^Zembrit Editor$' 0
wait_for_title "after Cancel" "demo.nes* — Zembrit Editor"
[ "$(changed_bytes)" = "$((0x10AF9)):123 " ] || fail "Cancel wrote: $(changed_bytes)"
# Save (the default) writes the edit and closes.
press alt+F4
wait_for_windows_named "after Alt+F4 again" '^Zembrit Editor$' 1
press Return
wait_until_exited "after Save in the close question"
expect_changes "after Save in the close question," "$((0x10AF9)):123 $((0x10AF9 + 1)):44 "

# A dialog that opens as another closes may be left without the keyboard
# (there is no window manager to give it); a person would click its title bar.
focus_dialog() {
    click_at "$1" 150 8
    wait_for_focus "$1"
}

# The menus with Windows' own file dialogs: Export Table writes the window's
# values, Create Patch a patch that zembrit.exe applies to the original to
# give the saved ROM. Each dialog's suggested name is replaced, and its file
# type kept: Wine's dialog adds the chosen type's extension to any other.
start_windows_program "$folder/zembrit_editor.exe" "$(windows_path "$rom")"
main_window=$(wait_for_window '^demo\.nes — Zembrit Editor$')
wait_for_focus "$main_window"
press alt+f e
dialog=$(wait_for_window '^Export Table$')
focus_dialog "$dialog"
press End shift+Home  # the suggested name, unselected, and a Win32 edit box takes no Ctrl+A
type_text "$(windows_path "$work_dir/table.csv")"
press Return
wait_until_gone '^Export Table$'
for _ in $(seq 100); do [ -s "$work_dir/table.csv" ] && break; sleep 0.2; done
grep -q '^Wrestler,1,123,' "$work_dir/table.csv" || fail "the exported table lacks the saved HP: $(head -c 300 "$work_dir/table.csv")"
wait_for_focus "$main_window"
press alt+f p
dialog=$(wait_for_window '^Original ROM')
focus_dialog "$dialog"
type_text "$(windows_path "$work_dir/original.nes")"
press Return
wait_until_gone '^Original ROM'
dialog=$(wait_for_window '^Create Patch$')
focus_dialog "$dialog"
press End shift+Home
type_text "$(windows_path "$work_dir/edit.ips")"
press Return
wait_until_gone '^Create Patch$'
wait_for_windows_named "after Create Patch" '^Zembrit Editor$' 1
message=$(copied_box_text)
[[ "$message" == *"Patch written to "*"edit.ips ("*" bytes)."* ]] || fail "the patch box reads: $message"
press Return
wait_for_windows_named "after OK" '^Zembrit Editor$' 0
"$wine_run" "$folder/zembrit.exe" apply "$(windows_path "$work_dir/edit.ips")" "$(windows_path "$work_dir/original.nes")" \
    -o "$(windows_path "$work_dir/result.nes")" >/dev/null || fail "zembrit.exe apply refused the window's patch"
cmp -s "$work_dir/result.nes" "$rom" || fail "the patched original differs from the saved ROM"
press alt+F4
wait_until_exited "closing after the patch"

# A missing file: the error box says so, and the window stays without a ROM.
start_windows_program "$folder/zembrit_editor.exe" "$(windows_path "$work_dir/Röms ゲーム/missing.nes")"
wait_for_windows_named "started with a missing file" '^Zembrit Editor$' 2
error=$(copied_box_text)
[[ "$error" == *"File not found."* ]] || fail "the error box reads: $error"
press Return
wait_for_windows_named "after OK" '^Zembrit Editor$' 1
press alt+F4
wait_until_exited "closing with no ROM"
[ "$(changed_bytes)" = "$((0x10AF9)):123 $((0x10AF9 + 1)):44 " ] || fail "the missing file's run wrote: $(changed_bytes)"

# Portable mode: with a file named "portable" beside the program, a save's
# backup and the settings (the recent list) go beside it, nothing to the
# user's folders.
user_backups=("$WINEPREFIX"/drive_c/users/*/AppData/Local/"Zembrit Editor"/backups)
count_user_backups() { find "${user_backups[@]}" -type f 2>/dev/null | wc -l; }
before=$(count_user_backups)
touch "$folder/portable"
start_windows_program "$folder/zembrit_editor.exe" "$(windows_path "$rom")"
main_window=$(wait_for_window '^demo\.nes — Zembrit Editor$')
wait_for_focus "$main_window"
press ctrl+a
type_text 77
press ctrl+s
expect_changes "after a save in portable mode," "$((0x10AF9)):77 $((0x10AF9 + 1)):44 "
press alt+F4
wait_until_exited "closing in portable mode"
ls "$folder"/backups/demo-*.nes >/dev/null 2>&1 || fail "no backup beside the program: $(ls "$folder")"
grep -q "demo.nes" "$folder/Zembrit/zembrit_editor.ini" 2>/dev/null ||
    fail "the settings beside the program do not list the ROM: $(ls -R "$folder/Zembrit" 2>&1)"
[ "$(count_user_backups)" = "$before" ] || fail "portable mode kept a backup in the user's folder"

# zembrit.exe beside it keeps its backups there too, and the window's copy
# to play goes beside the program (a stand-in emulator writes down what it
# was given), nothing to the user's cache.
"$make_demo_rom" "$work_dir/import.nes" >/dev/null
"$wine_run" "$folder/zembrit.exe" export "$(windows_path "$work_dir/import.nes")" -o "$(windows_path "$work_dir/import.csv")"
sed -i 's/^Wrestler,1,[0-9]*,/Wrestler,1,55,/' "$work_dir/import.csv"
"$wine_run" "$folder/zembrit.exe" import "$(windows_path "$work_dir/import.nes")" "$(windows_path "$work_dir/import.csv")" \
    --in-place >/dev/null 2>&1 || fail "zembrit.exe import --in-place failed in portable mode"
ls "$folder"/backups/import-*.nes >/dev/null 2>&1 || fail "zembrit.exe kept no backup beside the program: $(ls "$folder/backups")"
[ "$(count_user_backups)" = "$before" ] || fail "zembrit.exe in portable mode kept a backup in the user's folder"
stand_in=$build_dir/tests/stand_in_emulator.exe
[ -f "$stand_in" ] || fail "no stand-in emulator at $stand_in"
received=$work_dir/received.txt
printf '\n[Preferences]\nEmulator=%s\nEmulatorArguments=%%1\n' "$(windows_path "$stand_in" | tr '\\' /)" \
    >>"$folder/Zembrit/zembrit_editor.ini"
ZEMBRIT_STAND_IN_OUT=$(windows_path "$received") start_windows_program "$folder/zembrit_editor.exe" "$(windows_path "$rom")"
main_window=$(wait_for_window '^demo\.nes — Zembrit Editor$')
wait_for_focus "$main_window"
press F5
for _ in $(seq 300); do [ -s "$received" ] && break; sleep 0.2; done
copy=$(tr -d '\r' <"$received")
[[ "$copy" == "$(windows_path "$folder/play")"\\*\\demo.nes ]] || fail "the copy to play is not beside the program: $copy"
[ -z "$(find "$WINEPREFIX"/drive_c/users/*/AppData/Local -path '*play*' -name '*.nes' 2>/dev/null)" ] ||
    fail "portable mode put a copy to play in the user's folder"
press alt+F4
wait_until_exited "closing after F5 in portable mode"
echo "portable_editor_test: 1 passed, 0 failed"
