#!/usr/bin/env bash
# The built zembrit run as a user would: exit statuses, messages, and an
# export / edit / import / patch / apply round.
# Usage: zembrit_cli_test.sh ZEMBRIT MAKE_DEMO_ROM LINKING VERSION BINARY
# ZEMBRIT and MAKE_DEMO_ROM are commands (for a Windows build, scripts that
# run the .exe under Wine); BINARY is zembrit's executable file. LINKING is
# pie for a position-independent executable linked to the system's
# libraries (so address randomisation covers it and library updates reach
# it), static-pie for the same fully static, windows-static for a Windows
# executable that needs no DLL beside it, dynamic otherwise.
set -uo pipefail
zembrit=$1
binary=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check NAME EXPECTED ACTUAL
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: expected '$2', got '$3'" >&2
        failures=$((failures + 1))
    fi
}

"$2" "$work/rom.nes" >/dev/null
cp "$work/rom.nes" "$work/original.nes"

"$zembrit" --help >/dev/null; check "help" 0 $?
check "version" "zembrit $4" "$("$zembrit" --version)"
if [ "$3" = static-pie ] || [ "$3" = pie ]; then
    check "an ELF shared object, so it loads at a random address" "DYN" \
        "$(readelf -h "$binary" | awk '/Type:/ { print $2 }')"
    readelf -l "$binary" | grep -q INTERP
    check "a program interpreter only when linked to the system's libraries" "$([ "$3" = pie ] && echo 0 || echo 1)" $?
elif [ "$3" = windows-static ]; then
    headers=$(x86_64-w64-mingw32-objdump -p "$binary")
    check "only system DLLs imported" "" \
        "$(echo "$headers" | awk '/DLL Name:/ { print tolower($3) }' | grep -v -x -E 'kernel32.dll|msvcrt.dll|shell32.dll|user32.dll|advapi32.dll')"
    # Loaded anywhere in the 64-bit space, data never executable.
    traits=$((0x$(echo "$headers" | awk '/^DllCharacteristics/ { print $2 }')))
    check "HIGH_ENTROPY_VA, DYNAMIC_BASE and NX_COMPAT set" $((0x160)) $((traits & 0x160))
fi
"$zembrit" import --help | grep -q -- "--in-place"; check "import help" 0 $?
"$zembrit" import --help | grep -q -- "--any-rom"; check "import help names --any-rom" 0 $?
"$zembrit" --help | grep -q -- "unless given --any-rom"; check "help says when --any-rom is needed" 0 $?
"$zembrit" >/dev/null 2>&1; check "no subcommand" 1 $?
"$zembrit" export "$work/rom.nes" --format xml >/dev/null 2>&1; check "bad format" 1 $?
message=$("$zembrit" show "$work/missing.nes" 2>&1 >/dev/null); check "missing rom status" 2 $?
check "missing rom message" "zembrit: $work/missing.nes: File not found" "$message"
# English for scripts, whatever the user's language; the help says so.
# (A shell in between may warn that the machine lacks that locale.)
message=$(LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 "$zembrit" show "$work/missing.nes" 2>&1 >/dev/null |
              grep '^zembrit:')
check "missing rom message in a German session" "zembrit: $work/missing.nes: File not found" "$message"
"$zembrit" --help | grep -q -- "zembrit writes English whatever the system's language"; check "help says it writes English" 0 $?

"$zembrit" export "$work/rom.nes" -o "$work/stats.csv"; check "export" 0 $?
sed -i 's/^Street Fighter,3,\([0-9]*\),/Street Fighter,3,222,/' "$work/stats.csv"
"$zembrit" import "$work/rom.nes" "$work/stats.csv" -o "$work/edited.nes" >/dev/null; check "import" 0 $?
cmp -s "$work/rom.nes" "$work/original.nes"; check "original untouched" 0 $?
check "one byte changed" "$((0x10B59)) 336" "$(cmp -l "$work/rom.nes" "$work/edited.nes" | awk '{print $1 - 1, $3}')"

check "diff of the edit" "Street Fighter 3 HP: $(od -An -tu1 -j $((0x10B59)) -N 1 "$work/rom.nes" | tr -d ' ') -> 222" \
    "$("$zembrit" diff "$work/rom.nes" "$work/edited.nes")"
"$zembrit" diff "$work/rom.nes" "$work/edited.nes" >/dev/null; check "diff: different" 1 $?
"$zembrit" diff "$work/rom.nes" "$work/original.nes" >/dev/null; check "diff: the same" 0 $?
"$zembrit" diff "$work/rom.nes" "$work/missing.nes" >/dev/null 2>&1; check "diff: trouble" 2 $?
"$zembrit" diff "$work/rom.nes" >/dev/null 2>&1; check "diff: usage trouble" 2 $?
"$zembrit" diff --help | grep -q "Only the records are compared"; check "diff help" 0 $?
"$zembrit" patch "$work/rom.nes" "$work/edited.nes" --bps -o "$work/edit.bps" >/dev/null; check "patch" 0 $?
"$zembrit" apply "$work/edit.bps" "$work/rom.nes" -o "$work/patched.nes" >/dev/null; check "apply" 0 $?
cmp -s "$work/patched.nes" "$work/edited.nes"; check "patched equals edited" 0 $?
"$zembrit" apply "$work/edit.bps" "$work/edited.nes" -o "$work/wrong.nes" 2>/dev/null; check "wrong rom refused" 1 $?
[ ! -e "$work/wrong.nes" ]; check "nothing written for the wrong rom" 0 $?

# info's digests are the system tools' own, of the file and of its data
# after the 16-byte header.
info=$("$zembrit" info "$work/rom.nes")
tail -c +17 "$work/rom.nes" > "$work/data.bin"
for tool in md5sum sha1sum sha256sum; do
    label=$(case $tool in md5sum) echo MD5;; sha1sum) echo SHA-1;; sha256sum) echo SHA-256;; esac)
    check "info: $label of the file" "$($tool < "$work/rom.nes" | cut -d' ' -f1)" \
        "$(echo "$info" | sed -n "s/^$label file: *//p")"
    check "info: $label of the data" "$($tool < "$work/data.bin" | cut -d' ' -f1)" \
        "$(echo "$info" | sed -n "s/^$label data: *//p")"
done
json=$("$zembrit" info "$work/rom.nes" --format json)
check "info JSON: the data's SHA-1" "$(sha1sum < "$work/data.bin" | cut -d' ' -f1)" \
    "$(echo "$json" | tr -d '\n ' | sed -n 's/.*"data_hashes":{[^}]*"sha1":"\([0-9a-f]*\)".*/\1/p')"

# Two saves in place keep two copies; backups lists them against the file,
# and restore puts the first back, keeping the file as it was first.
mkdir "$work/restore" && cp "$work/original.nes" "$work/restore/game.nes"
"$zembrit" export "$work/restore/game.nes" | sed 's/^Wrestler,1,[0-9]*,/Wrestler,1,201,/' > "$work/restore/one.csv"
"$zembrit" import "$work/restore/game.nes" "$work/restore/one.csv" --in-place >/dev/null 2>&1
"$zembrit" export "$work/restore/game.nes" | sed 's/^Judo Fighter,4,[0-9]*,/Judo Fighter,4,202,/' > "$work/restore/two.csv"
"$zembrit" import "$work/restore/game.nes" "$work/restore/two.csv" --in-place >/dev/null 2>&1
listed=$("$zembrit" backups "$work/restore/game.nes")
check "backups: two copies" 2 "$(echo "$listed" | wc -l | tr -d ' ')"
check "backups: the newest holds Wrestler's change, not Judo Fighter's" "records differ in Judo Fighter" \
    "$(echo "$listed" | head -1 | sed 's/.*CRC32 [0-9A-F]*  //')"
check "backups: the oldest's CRC32 is the original's" "$("$zembrit" info "$work/original.nes" | sed -n 's/^CRC32 file: *//p')" \
    "$(echo "$listed" | tail -1 | sed 's/.*CRC32 \([0-9A-F]*\).*/\1/')"
oldest=$(echo "$listed" | tail -1 | cut -d' ' -f1)
said=$("$zembrit" restore "$work/restore/game.nes" "$oldest" 2>&1 >/dev/null); check "restore" 0 $?
cmp -s "$work/restore/game.nes" "$work/original.nes"; check "restored: the original's bytes" 0 $?
case "$said" in *"game.nes as it was is kept in "*) kept=1 ;; *) kept=0 ;; esac
check "restore: the file as it was kept first ($said)" 1 "$kept"
check "backups: three copies after the restore" 3 "$("$zembrit" backups "$work/restore/game.nes" | wc -l | tr -d ' ')"
# A file that is an archive, whatever its name, is never written into.
cp "$work/restore/game.nes" "$work/restore/before.nes"
gzip -c "$work/original.nes" > "$work/restore/zipped.nes" && cp "$work/restore/zipped.nes" "$work/restore/game.nes"
said=$("$zembrit" restore "$work/restore/game.nes" "$oldest" 2>&1); check "restore into an archive: refused" 2 $?
check "restore into an archive: why" "zembrit: game.nes is an archive, and nothing is ever written into one" "$said"
cmp -s "$work/restore/game.nes" "$work/restore/zipped.nes"; check "restore into an archive: the file untouched" 0 $?

# randomize: the same seed, the same bytes; what it refuses, refused before anything is written.
"$zembrit" randomize "$work/original.nes" --seed 4417 --mode shuffle -o "$work/r1.nes" >/dev/null; check "randomize" 0 $?
"$zembrit" randomize "$work/original.nes" --options "mode=shuffle" --seed 4417 -o "$work/r2.nes" >/dev/null
cmp -s "$work/r1.nes" "$work/r2.nes"; check "randomize: one seed, one roster" 0 $?
said=$("$zembrit" randomize "$work/original.nes" --seed 4417 --count 100000 -o "$work" 2>&1); check "randomize --count 100000: refused" 1 $?
check "randomize --count 100000: why" "zembrit: --count must be 1 to 1000 (see zembrit --help)" "$said"
said=$("$zembrit" randomize "$work/original.nes" --seed "" -o "$work/r3.nes" 2>&1); check "randomize, an empty seed: refused" 2 $?
check "randomize, an empty seed: why" "zembrit: the seed is empty; give any text, or draw a new seed" "$said"
said=$("$zembrit" randomize "$work/original.nes" --seed 1 --bounds HP=200-80 -o "$work/r3.nes" 2>&1)
check "randomize, impossible bounds: why" "zembrit: HP's lowest value 200 is above its highest 80" "$said"
[ ! -e "$work/r3.nes" ]; check "randomize: nothing written where refused" 0 $?
# A raised lowest value is the ROM's to judge: its totals fit, so they are kept.
"$zembrit" randomize "$work/original.nes" --seed 2 --mode keep-totals --stats Punch --bounds Punch=10-99 --dry-run >/dev/null
check "randomize, keep-totals above a raised lowest value" 0 $?

if [ "$failures" -eq 0 ]; then echo "zembrit_cli_test: 1 passed, 0 failed"; else exit 1; fi
