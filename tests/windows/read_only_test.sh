#!/usr/bin/env bash
# zembrit.exe refuses to write a read-only ROM: "File access denied", every
# byte kept, and no backup made of a file that could not be saved. Wine maps the read-only attribute to permission bits, which
# root may ignore, so when the tests run as root this one runs zembrit.exe
# as the user "nobody", in a Wine prefix of that user's own.
# Usage: read_only_test.sh ZEMBRIT_EXE MAKE_DEMO_ROM
set -uo pipefail
exe=$1
make_demo_rom=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

"$make_demo_rom" "$work/rom.nes" >/dev/null
cp "$exe" "$work/zembrit.exe"
# One stat changed, so the import has a record to write.
printf 'team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\n' > "$work/edit.csv"
printf 'Street Fighter,3,222,1,1,1,1,1,1,1\n' >> "$work/edit.csv"
chmod 444 "$work/rom.nes"
cp "$work/rom.nes" "$work/original.nes"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody "$work"
    as_user=(runuser -u nobody --)
fi
cd "$work" || exit 1
as_user+=(env HOME="$work" WINEPREFIX="$work/prefix" WINEDEBUG=-all
          WINEDLLOVERRIDES="winemenubuilder.exe,mscoree,mshtml=d")
"${as_user[@]}" wineboot --init >/dev/null 2>&1
message=$("${as_user[@]}" wine zembrit.exe import rom.nes edit.csv --in-place 2>&1 >/dev/null)
status=$?
failures=0
[ "$status" = 2 ] || { echo "FAIL: exit status $status, not 2" >&2; failures=1; }
[ "$message" = "zembrit: rom.nes was not saved: File access denied" ] || { echo "FAIL: said '$message'" >&2; failures=1; }
cmp -s rom.nes original.nes || { echo "FAIL: the read-only ROM changed" >&2; failures=1; }
[ -z "$(find "$work/prefix" -path '*backups*' -name 'rom-*' 2>/dev/null)" ] || { echo "FAIL: a backup was made of a ROM that could not be saved" >&2; failures=1; }
"${as_user[@]}" wineserver --kill 2>/dev/null
[ "$failures" -eq 0 ] && echo "read_only_test: 1 passed, 0 failed"
exit "$failures"
