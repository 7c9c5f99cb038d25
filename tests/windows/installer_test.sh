#!/usr/bin/env bash
# The NSIS installer under Wine, in a fresh prefix: a silent install for the
# current user (its default folder) and one for all users (Program Files),
# which refuses a folder elsewhere given with /D=. Each time: the files, the Start-menu shortcut, the entry
# under installed programs and "Open with" for .nes files are there, while a
# program that already opened .nes files keeps doing so; the program opens a
# ROM through the command registered for .nes files; then a silent uninstall
# leaves none of its files or registry entries, and the ROM a user kept in
# the program's folder is still there.
# Usage: installer_test.sh BUILD_DIR MAKE_DEMO_ROM VERSION
set -euo pipefail
build_dir=$1 make_demo_rom=$2 version=$3
export WINEPREFIX
WINEPREFIX=$(mktemp -d)/prefix
source "$(dirname "$0")/wine_x_session.sh"
trap 'stop_wine; rm -rf "$(dirname "$WINEPREFIX")"' EXIT

cpack -G NSIS --config "$build_dir/CPackConfig.cmake" -B "$work_dir/package" >"$work_dir/cpack.log" 2>&1 ||
    { cat "$work_dir/cpack.log" >&2; fail "cpack did not make the installer"; }
installer=$work_dir/package/zembrit-editor-$version-windows-x86_64.exe
[ -f "$installer" ] || fail "no $installer"

start_wine_session
wine() { "$wine_run" "$@" 2>/dev/null | tr -d '\r'; }
# The data of a registry value, or nothing when it or its key is absent.
reg_value() {  # reg_value KEY NAME ("" for the default value)
    local args=(/v "$2")
    [ -n "$2" ] || args=(/ve)
    wine reg query "$1" "${args[@]}" | sed -n 's/^    [^ ].*    REG_[A-Z_]*    \{0,1\}//p' || true
}
key_exists() { "$wine_run" reg query "$1" >/dev/null 2>&1; }
unix_path() { wine winepath -u "$1"; }

# Another program already opens .nes files; it must keep doing so.
wine reg add 'HKCU\Software\Classes\.nes' /ve /d OtherEditor.nes /f >/dev/null
wine reg add 'HKLM\Software\Classes\.nes' /ve /d OtherEditor.nes /f >/dev/null

rom="$work_dir/demo.nes"
"$make_demo_rom" "$rom" >/dev/null

install_and_uninstall() {  # install_and_uninstall ROOT FOLDER START_MENU ARGS...
    local root=$1 folder=$2 start_menu=$3
    shift 3
    "$wine_run" "$installer" /S "$@" >/dev/null 2>&1 || fail "the installer failed ($*)"

    local dir
    dir=$(unix_path "$folder")
    for file in zembrit_editor.exe zembrit.exe Qt6Core.dll platforms/qwindows.dll img/judo/01.bmp Uninstall.exe; do
        [ -f "$dir/$file" ] || fail "$*: $folder has no $file"
    done
    [ -f "$(unix_path "$start_menu")/Zembrit Editor/Zembrit Editor.lnk" ] || fail "$*: no Start-menu shortcut in $start_menu"

    local uninstall="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zembrit Editor"
    [ "$(reg_value "$uninstall" DisplayName)" = "Zembrit Editor" ] || fail "$*: no entry under installed programs"
    [ "$(reg_value "$uninstall" DisplayVersion)" = "$version" ] || fail "$*: the entry has no version"
    [ "$(reg_value "$uninstall" UninstallString)" = "\"$folder\\Uninstall.exe\"" ] || fail "$*: the entry's uninstaller"
    local command
    command=$(reg_value "$root\\Software\\Classes\\ZembritEditor.nes\\shell\\open\\command" "")
    [ "$command" = "\"$folder\\zembrit_editor.exe\" \"%1\"" ] || fail "$*: the .nes command is '$command'"
    key_exists "$root\\Software\\Classes\\.nes\\OpenWithProgids" &&
        [ "$(wine reg query "$root\\Software\\Classes\\.nes\\OpenWithProgids" | grep -c 'ZembritEditor.nes')" = 1 ] ||
        fail "$*: .nes files do not offer Zembrit Editor"
    [ "$(reg_value "$root\\Software\\Classes\\.nes" "")" = "OtherEditor.nes" ] ||
        fail "$*: the installer took .nes files from the program that had them"

    # Opened as Explorer's "Open with" would: the registered command, %1 the ROM.
    local program=${command#\"}
    program=${program%%\"*}
    start_windows_program "$program" "$(windows_path "$rom")"
    main_window=$(wait_for_window '^demo\.nes — Zembrit Editor$')
    wait_for_focus "$main_window"
    press alt+F4
    wait_until_exited "$*: closing the installed editor"

    # A ROM the user keeps in the program's folder outlives the program.
    cp "$rom" "$dir/my hack.nes"
    "$wine_run" "$dir/Uninstall.exe" /S >/dev/null 2>&1 || fail "$*: the uninstaller failed"
    # The uninstaller runs on in a copy of itself under %TEMP%: done once the
    # folder holds only the user's ROM and that copy has ended.
    local left=""
    for _ in $(seq 600); do
        left=$(cd "$dir" && find . -mindepth 1 | sort | tr '\n' ' ')
        [ "$left" = "./my hack.nes " ] && ! pgrep -f 'Au_\.exe' >/dev/null && break
        sleep 0.1
    done
    [ "$left" = "./my hack.nes " ] || fail "$*: after uninstalling, $folder holds: $left"
    pgrep -f 'Au_\.exe' >/dev/null && fail "$*: the uninstaller is still running after 60 s"
    cmp -s "$rom" "$dir/my hack.nes" || fail "$*: the uninstaller changed the user's ROM"
    [ ! -e "$(unix_path "$start_menu")/Zembrit Editor" ] || fail "$*: the Start-menu folder is still there"
    for key in "$uninstall" "$root\\Software\\Zembrit Editor" "$root\\Software\\Classes\\ZembritEditor.nes" \
               "$root\\Software\\Classes\\.nes\\OpenWithProgids"; do
        key_exists "$key" && fail "$*: $key is still there"
    done
    [ "$(reg_value "$root\\Software\\Classes\\.nes" "")" = "OtherEditor.nes" ] ||
        fail "$*: the uninstaller took .nes files from the program that had them"
    rm -rf "$dir"
}

local_app_data=$(wine cmd /c echo %LOCALAPPDATA%)
install_and_uninstall HKCU "$local_app_data\\Programs\\Zembrit Editor" \
    "$(wine cmd /c echo %APPDATA%)\\Microsoft\\Windows\\Start Menu\\Programs" /CurrentUser
install_and_uninstall HKLM 'C:\Program Files\Zembrit Editor' \
    "$(wine cmd /c echo %ProgramData%)\\Microsoft\\Windows\\Start Menu\\Programs" /AllUsers

# A folder outside Program Files inherits its parent's permissions, which may
# let any user replace a DLL: refused for all users, before anything is written.
# (A folder with ".." is refused too; Wine cannot pass one below Program
# Files, since it quotes an argument with a space, which /D= does not take.)
status=0
"$wine_run" "$installer" /S /AllUsers '/D=C:\ZembritEditor' >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || fail "an all-users install into C:\ZembritEditor: exit status $status, not 2"
[ ! -e "$(unix_path 'C:\ZembritEditor')" ] || fail "an all-users install into C:\ZembritEditor wrote files"
! key_exists 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zembrit Editor' ||
    fail "an all-users install into C:\ZembritEditor registered itself"
echo "installer_test: 3 passed, 0 failed"
