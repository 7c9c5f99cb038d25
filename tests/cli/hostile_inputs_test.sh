#!/usr/bin/env bash
# zembrit against hostile files and careless commands. Each case runs in a
# fresh folder holding rom.nes (a demo ROM), table.csv (its export) and
# edited.nes (rom.nes with one stat changed), and is judged by its exit
# status, its whole standard error, and the bytes of every file there: only
# the files a case names may change or appear. Nothing may hang.
# Usage: hostile_inputs_test.sh ZEMBRIT MAKE_DEMO_ROM [windows]
# With "windows" (ZEMBRIT runs zembrit.exe under Wine) the cases that need
# POSIX's FIFOs and devices, or its unnamed files, are skipped and named.
set -uo pipefail
zembrit=$(realpath "$1")
make_demo_rom=$(realpath "$2")
platform=${3:-posix}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0
header="team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay"

"$make_demo_rom" "$work/base.nes" >/dev/null
"$zembrit" export "$work/base.nes" -o "$work/base.csv"

# setbyte FILE OFFSET VALUE
setbyte() { printf "\\x$(printf %02x "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
snapshot() { find . -type f -o -type l | sort | while read -r f; do echo "$f $(sha256sum < "$f" 2>/dev/null | cut -c1-16)"; done; }

# hostile NAME STATUS STDERR MAY_CHANGE SETUP COMMAND
hostile() {
    local name=$1 status=$2 expected=$3 may_change=$4 setup=$5 command=$6
    local dir="$work/case$((passed + failures))"
    mkdir "$dir" && cd "$dir" || exit 1
    cp "$work/base.nes" rom.nes
    cp "$work/base.csv" table.csv
    cp rom.nes edited.nes
    setbyte edited.nes $((0x10B59)) 77
    eval "$setup"
    local before; before=$(snapshot)
    local actual
    actual=$(eval "timeout 20 \"\$zembrit\" $command" 2>&1 >/dev/null)
    local got=$?
    local problems=""
    [ "$got" = 124 ] && problems+=" it hung;"
    [ "$got" = "$status" ] || problems+=" exit status $got, not $status;"
    [ "$actual" = "$expected" ] || problems+=$'\n'"  stderr:   $actual"$'\n'"  expected: $expected"$'\n'
    local after; after=$(snapshot)
    local changed
    changed=$(diff <(echo "$before") <(echo "$after") | sed -n 's/^[<>] \.\/\([^ ]*\) .*/\1/p' | sort -u)
    for file in $changed; do
        case " $may_change " in *" $file "*) ;; *) problems+=" $file changed;" ;; esac
    done
    if [ -n "$problems" ]; then
        echo "FAIL: $name:$problems" >&2
        failures=$((failures + 1))
    else
        passed=$((passed + 1))
    fi
    cd "$work" || exit 1
}

# hostile_posix: a case only POSIX systems have.
hostile_posix() {
    if [ "$platform" = windows ]; then
        echo "skipped on Windows (POSIX only): $1"
    else
        hostile "$@"
    fi
}

deep=$(printf '%*s' 200000 '' | tr ' ' '[')$(printf '%*s' 200000 '' | tr ' ' ']')
record='"team":"Wrestler","member":1,"Punch":2,"Kick":3,"Throw":4,"Defense":5,"Speed":6,"BirthMonth":7,"BirthDay":8'

hostile "deep JSON value" 2 'zembrit: deep.json: $[0].HP: nested deeper than 16 levels' "" \
    'echo "[{$record,\"HP\":$deep}]" > deep.json' 'import rom.nes deep.json --in-place'
hostile "JSON number overflow" 2 "zembrit: big.json: line 1, column 116: number overflow parsing '1e400'" "" \
    'echo "[{$record,\"HP\":1e400}]" > big.json' 'import rom.nes big.json --in-place'
hostile_posix "/dev/zero as the ROM" 2 "zembrit: /dev/zero: File access denied" "" \
    '' 'import /dev/zero table.csv -o out.nes'
hostile_posix "a FIFO as the ROM" 2 "zembrit: fifo.nes: File access denied" "" \
    'mkfifo fifo.nes' 'show fifo.nes'
hostile_posix "a FIFO as the table" 2 "zembrit: fifo.csv: File access denied" "" \
    'mkfifo fifo.csv' 'import rom.nes fifo.csv --in-place'
hostile_posix "a device as the patch" 2 "zembrit: /dev/null: File access denied" "" \
    '' 'apply /dev/null rom.nes -o out.nes'
hostile_posix "a FIFO among the patches" 2 "zembrit: fifo.ips: File access denied" "" \
    '"$zembrit" patch rom.nes edited.nes --ips -o p.ips >/dev/null; mkfifo fifo.ips' 'apply p.ips fifo.ips rom.nes -o out.nes'
# One size limit for every command: a 10 GiB file (sparse, lying outside the
# case's folder so that its snapshot need not read it) is refused whole.
truncate -s 10G "$work/huge.nes" && dd if="$work/base.nes" of="$work/huge.nes" conv=notrunc status=none
for command in "show ../huge.nes" "export ../huge.nes" "info ../huge.nes" "import ../huge.nes table.csv --in-place --any-rom" \
               "diff ../huge.nes rom.nes" "apply p.ips ../huge.nes -o out.nes"; do
    hostile "a 10 GiB ROM: $command" 2 "zembrit: ../huge.nes: too large for a ROM (more than 64 MiB)" "" \
        '"$zembrit" patch rom.nes edited.nes --ips -o p.ips >/dev/null' "$command"
done
rm -f "$work/huge.nes"
hostile "export onto its ROM" 2 "zembrit: rom.nes is the input rom.nes; give another output file" "" \
    '' 'export rom.nes -o rom.nes'
hostile "export onto its ROM through a link, forced" 2 "zembrit: link.nes is the input rom.nes; give another output file" "" \
    'ln -s rom.nes link.nes' 'export rom.nes -o link.nes --force'
hostile "patch onto its original through a hard link, forced" 2 "zembrit: hard.nes is the input rom.nes; give another output file" "" \
    'ln rom.nes hard.nes' 'patch rom.nes edited.nes --ips -o hard.nes --force'
hostile "import -o onto its table, forced" 2 "zembrit: ./table.csv is the input table.csv; give another output file" "" \
    '' 'import rom.nes table.csv -o ./table.csv --force'
hostile "apply onto its patch, forced" 2 "zembrit: p.ips is the input p.ips; give another output file" "" \
    '"$zembrit" patch rom.nes edited.nes --ips -o p.ips >/dev/null' 'apply p.ips rom.nes -o p.ips --force'
hostile "a broken patch among good ones" 2 "zembrit: q.ips: the IPS patch is cut short; nothing was written" "" \
    '"$zembrit" patch rom.nes edited.nes --ips -o p.ips >/dev/null; printf "PATCH\\000\\020" > q.ips' \
    'apply p.ips q.ips rom.nes -o out.nes'
hostile "apply with nowhere to write" 2 "zembrit: apply needs -o OUT, or --dry-run to write nothing (see zembrit --help)" "" \
    '' 'apply rom.nes edited.nes'
hostile "apply onto one of its patches through a link, forced" 2 "zembrit: link.ips is the input p.ips; give another output file" "" \
    '"$zembrit" patch rom.nes edited.nes --ips -o p.ips >/dev/null; ln -s p.ips link.ips' 'apply p.ips p.ips rom.nes -o link.ips --force'
hostile "export over an existing file" 2 "zembrit: old.csv exists; give --force to replace it" "" \
    'echo keep > old.csv' 'export rom.nes -o old.csv'
hostile "patch over an existing file" 2 "zembrit: old.ips exists; give --force to replace it" "" \
    'echo keep > old.ips' 'patch rom.nes edited.nes --ips -o old.ips'
hostile "export over a folder, forced" 2 "zembrit: old: File access denied" "" \
    'mkdir old' 'export rom.nes -o old --force'
hostile_posix "export over a FIFO, forced" 2 "zembrit: old.fifo: File access denied" "" \
    'mkfifo old.fifo' 'export rom.nes -o old.fifo --force'
hostile "export over a read-only file, forced" 2 "zembrit: old.csv: File access denied" "" \
    'echo keep > old.csv; chmod 444 old.csv' 'export rom.nes -o old.csv --force'
hostile "export over an existing file, forced" 0 "" "old.csv" \
    'echo keep > old.csv' 'export rom.nes -o old.csv --force'
hostile "a CSV with a UTF-8 byte-order mark" 0 "" "rom.nes" \
    'printf "\xEF\xBB\xBF%s\nWrestler,1,1,2,3,4,5,6,7,8\n" "$header" > bom.csv' 'import rom.nes bom.csv --in-place --no-backup'
hostile "a JSON table with a UTF-8 byte-order mark" 0 "" "rom.nes" \
    'printf "\xEF\xBB\xBF[{%s,\"HP\":1}]" "$record" > bom.json' 'import rom.nes bom.json --in-place --no-backup'
hostile "a UTF-16 table" 2 "zembrit: wide.csv: line 1: the table is UTF-16 text; save it as UTF-8" "" \
    'iconv -f UTF-8 -t UTF-16 table.csv > wide.csv' 'import rom.nes wide.csv --in-place'
hostile "several bad cells" 2 "zembrit: bad.csv: 3 faults:
  line 2, column 3: HP must be 0 to 255, not 300
  line 3, column 8: Speed must be 0 to 11, not 12
  line 4: expected 10 values, found 3" "" \
    'printf "%s\nWrestler,1,300,2,3,4,5,6,7,8\nWrestler,2,1,2,3,4,5,12,7,8\nJudo Fighter,1,1\n" "$header" > bad.csv' \
    'import rom.nes bad.csv -o out.nes'
hostile "an unchanged value outside the editor's range imports back" 0 "" "" \
    'setbyte rom.nes $((0x10AF9 + 5)) 200; "$zembrit" export rom.nes -o odd.csv' 'import rom.nes odd.csv --in-place'
hostile "a table far too large" 2 "zembrit: big.csv: too large for a table (more than 1 MiB)" "" \
    'head -c 2000000 /dev/zero | tr "\0" , > big.csv' 'import rom.nes big.csv --in-place'
hostile "a ROM far too large" 2 "zembrit: huge.nes: too large for a ROM (more than 64 MiB)" "" \
    'truncate -s 65M huge.nes' 'info huge.nes'
hostile_posix "standard output on a full device" 2 "zembrit: standard output: Disk full" "" \
    '' 'show rom.nes >/dev/full'
hostile_posix "help on a full device" 2 "zembrit: standard output: Disk full" "" \
    '' '--help >/dev/full'
hostile_posix "the version on a full device" 2 "zembrit: standard output: Disk full" "" \
    '' '--version >/dev/full'
hostile "a format given by its number" 2 "zembrit: --format: 1 not in {csv,json} (see zembrit --help)" "" \
    '' 'diff rom.nes rom.nes --format 1'
hostile "a format in capitals" 0 "" "" \
    '' 'diff rom.nes rom.nes --format JSON'
# The rules of where a command writes, the same in every command that writes.
force_needs_output="--force is for -o: it lets the -o file be replaced (see zembrit --help)"
empty_name="an empty name names no file; give a file name, or - for standard output (see zembrit --help)"
no_copy_to_skip="without --force, -o writes a new file and replaces none, so there is no copy to skip (see zembrit --help)"
while IFS='|' read -r status message command; do
    hostile "option rule: $command" "$status" "zembrit: $message" "" \
        '"$zembrit" patch rom.nes edited.nes --ips -o p.ips >/dev/null' "$command"
done <<RULES
1|$force_needs_output|export rom.nes --force
1|--output: $empty_name|export rom.nes -o ""
1|--output: $empty_name|import rom.nes table.csv -o ""
1|--output: $empty_name|patch rom.nes edited.nes --ips -o ""
2|--output: $empty_name|apply p.ips rom.nes -o ""
1|-o comes before the command; give the command first, then its options (see zembrit --help)|-o x import rom.nes table.csv
1|--notes is for --bps: an IPS patch has no place for notes (see zembrit --help)|patch rom.nes edited.nes --ips -o p2.ips --notes hello
1|$force_needs_output|import rom.nes table.csv --in-place --force
2|$force_needs_output|apply p.ips rom.nes --dry-run --force
2|$force_needs_output|apply p.ips rom.nes --dry-run --force --no-backup
1|--no-backup is for --in-place, or for -o with --force: $no_copy_to_skip|import rom.nes table.csv -o new.nes --no-backup
2|--no-backup is for -o with --force: $no_copy_to_skip|apply p.ips rom.nes -o new.nes --no-backup
2|--no-backup is for -o with --force: $no_copy_to_skip|apply p.ips rom.nes --dry-run --no-backup
RULES
hostile "a file far too short for the records" 2 "zembrit: short.nes: Read beyond end of file. The records need 68593 bytes; the file has 5000" "" \
    'head -c 5000 rom.nes > short.nes' 'show short.nes'
hostile "diff of another game's file" 2 "zembrit: other.nes does not look like a ROM of this game: all 128 stats are 0; give --any-rom to compare it anyway" "" \
    'head -c 16 rom.nes > other.nes; head -c 262144 /dev/zero >> other.nes' 'diff rom.nes other.nes'
hostile "an unknown command" 1 'zembrit: unknown command "frobnicate"; the commands are info, show, diff, export, import, patch, apply, randomize, backups and restore (see zembrit --help)' "" \
    '' 'frobnicate rom.nes'
hostile "a header cell of bytes that are no UTF-8" 2 'zembrit: bad.csv: line 1, column 1: the header must name team, member and the eight stats once each, not "\xFF\xAE\xAE"' "" \
    'sed "1s/^team/\xFF\xAE\xAE/" table.csv > bad.csv' 'import rom.nes bad.csv --in-place'
hostile "a header cell that would decode as a byte-order mark" 2 'zembrit: bad.csv: line 1, column 1: the header must name team, member and the eight stats once each, not "\xFF\xBB\xBF"' "" \
    'sed "1s/^team/\xFF\xBB\xBF/" table.csv > bad.csv' 'import rom.nes bad.csv --in-place'
hostile_posix "a file name with a terminal escape" 2 'zembrit: \x1B[2Jx.nes: File not found' "" \
    '' 'show "$(printf "\033[2Jx.nes")"'
hostile "an output in a folder that does not exist" 2 "zembrit: missing/out.csv: the folder missing does not exist" "" \
    '' 'export rom.nes -o missing/out.csv'
hostile "a patch between identical files" 0 "zembrit: warning: rom.nes and rom.nes are identical; the patch changes nothing" "same.ips" \
    '' 'patch rom.nes rom.nes --ips -o same.ips'

# Before its first write into a ROM, import --in-place keeps the ROM as it
# was among the user's data, and says where.
if [ "$platform" = windows ]; then
    echo "skipped on Windows (the backup's path is the Wine prefix's): the backup an import in place keeps"
else
    cd "$work" && mkdir backup && cd backup || exit 1
    cp "$work/base.nes" rom.nes
    printf "%s\nWrestler,1,1,2,3,4,5,6,7,8\n" "$header" > one.csv
    note=$(XDG_DATA_HOME="$work/backup/data" "$zembrit" import rom.nes one.csv --in-place 2>&1 >/dev/null)
    kept=${note#zembrit: rom.nes as it was is kept in }
    if [[ "$kept" != "$work/backup/data/zembrit-editor/backups/rom-"*.nes ]] || ! cmp -s "$kept" "$work/base.nes"; then
        echo "FAIL: the backup of an import in place: '$note'" >&2
        failures=$((failures + 1))
    else
        passed=$((passed + 1))
    fi
    # Thirty imports in place in quick succession (most within one second),
    # with 25 copies chosen for the folder, as Preferences chooses them: the
    # newest 25 stay, those made before imports 6 to 30, whatever second
    # each fell in.
    backups="$work/backup/data/zembrit-editor/backups"
    rm -f "$backups"/*
    echo 25 > "$backups/copies-kept.txt"
    for import in $(seq 1 30); do
        printf "%s\nWrestler,1,%d,2,3,4,5,6,7,8\n" "$header" "$import" > one.csv
        XDG_DATA_HOME="$work/backup/data" "$zembrit" import rom.nes one.csv --in-place 2>/dev/null
    done
    held=$(for copy in "$backups"/rom-*.nes; do od -An -tu1 -j $((0x10AF9)) -N 1 "$copy" | tr -d ' '; done | sort -n | tr '\n' ' ')
    if [ "$held" != "$(seq 5 29 | tr '\n' ' ')" ]; then
        echo "FAIL: thirty imports in place with 25 copies kept leave copies holding '$held'" >&2
        failures=$((failures + 1))
    else
        passed=$((passed + 1))
    fi
    # A ROM that import -o or apply -o replaces with --force is kept first.
    for replacing in "import rom.nes one.csv -o other.nes --force" "apply empty.ips rom.nes -o other.nes --force"; do
        printf 'PATCHEOF' > empty.ips
        cp "$work/base.nes" other.nes
        rm -f "$backups"/other-*.nes
        # shellcheck disable=SC2086 # the command's words
        note=$(XDG_DATA_HOME="$work/backup/data" "$zembrit" $replacing 2>&1 >/dev/null)
        kept=(${backups}/other-*.nes)
        if [ "${#kept[@]}" != 1 ] || ! cmp -s "${kept[0]}" "$work/base.nes" || [ "$note" != "zembrit: other.nes as it was is kept in ${kept[0]}" ]; then
            echo "FAIL: $replacing keeps no copy of the file it replaces: '$note', ${kept[*]}" >&2
            failures=$((failures + 1))
        else
            passed=$((passed + 1))
        fi
    done
    cd "$work" || exit 1
fi

# Where the window would ask before editing, import refuses unless told;
# a ROM without its header is never written at the iNES places.
ff_records='printf "\xFF%.0s" $(seq 248) | dd of=ff.nes bs=1 seek=$((0x10AF9)) conv=notrunc status=none'
for target in "--in-place" "-o out.nes"; do
    hostile "import $target into another game's ROM" 2 "zembrit: ff.nes does not look like a ROM of this game: 80 of 128 stats lie outside their columns' ranges; nothing was written (give --any-rom to import into it anyway)" "" \
        "cp rom.nes ff.nes; $ff_records" "import ff.nes table.csv $target"
    hostile "import $target into a zero-filled file" 2 "zembrit: zero.nes does not look like a ROM of this game: it has no iNES header; all 128 stats are 0; nothing was written (give --any-rom to import into it anyway)" "" \
        'head -c 100000 /dev/zero > zero.nes' "import zero.nes table.csv $target"
    hostile "import $target without the header, even with --any-rom" 2 "zembrit: bare.nes is this game's ROM without its 16-byte iNES header, so its records lie 16 bytes earlier than in an iNES file. Only iNES files are opened, so that no byte is read or written at the wrong place; add the header to edit it" "" \
        'tail -c +17 rom.nes > bare.nes' "import bare.nes table.csv $target --any-rom"
done
hostile "import --in-place --any-rom into another game's ROM" 0 "" "ff.nes" \
    "cp rom.nes ff.nes; $ff_records" 'import ff.nes table.csv --in-place --any-rom --no-backup'
hostile "import -o --any-rom from another game's ROM" 0 "" "out.nes" \
    "cp rom.nes ff.nes; $ff_records" 'import ff.nes table.csv -o out.nes --any-rom'

hostile "restore from a path out of the backups folder" 2 "zembrit: ../../edited.nes is no copy of rom.nes in the backups folder" "" \
    '' 'restore rom.nes ../../edited.nes'
hostile "restore from another ROM's copy" 2 "zembrit: other-12345678-20270101T000000Z.nes is no copy of rom.nes in the backups folder" "" \
    '' 'restore rom.nes other-12345678-20270101T000000Z.nes'
hostile "notes that are no UTF-8" 2 "zembrit: the notes are not UTF-8 text; nothing was written" "" \
    'printf "\\377" > notes.txt' 'patch rom.nes edited.nes --bps -o n.bps --notes @notes.txt'
hostile "notes from a file that is not there" 2 "zembrit: missing.txt: File not found" "" \
    '' 'patch rom.nes edited.nes --bps -o n.bps --notes @missing.txt'

# Writing through a link, and to standard output. Each is judged by the
# bytes written and what became of the names.
outcome() {  # outcome NAME PROBLEMS (empty when it went as it should)
    if [ -n "$2" ]; then
        echo "FAIL: $1:$2" >&2
        failures=$((failures + 1))
    else
        passed=$((passed + 1))
    fi
}
dir="$work/outputs" && mkdir "$dir" && cd "$dir" || exit 1
cp "$work/base.nes" rom.nes
cp rom.nes edited.nes
setbyte edited.nes $((0x10B59)) 77
sed 's/^Street Fighter,3,[0-9]*,/Street Fighter,3,77,/' "$work/base.csv" > table.csv
"$zembrit" patch --ips rom.nes edited.nes -o p.ips >/dev/null
problems=""
"$zembrit" export rom.nes -o - > exported.csv 2>err.txt || problems+=" export -o - failed;"
cmp -s exported.csv "$work/base.csv" || problems+=" export -o - wrote other bytes;"
"$zembrit" patch --ips rom.nes edited.nes -o - > piped.ips 2>err.txt || problems+=" patch -o - failed;"
cmp -s piped.ips p.ips || problems+=" patch -o - wrote other bytes;"
[ "$(cat err.txt)" = "wrote standard output ($(wc -c < p.ips | tr -d ' ') bytes)" ] || problems+=" patch -o - said: $(cat err.txt);"
"$zembrit" apply p.ips rom.nes -o - > applied.nes 2>err.txt || problems+=" apply -o - failed;"
cmp -s applied.nes edited.nes || problems+=" apply -o - wrote other bytes;"
"$zembrit" import rom.nes table.csv -o - > imported.nes 2>err.txt || problems+=" import -o - failed;"
cmp -s imported.nes edited.nes || problems+=" import -o - wrote other bytes;"
[ "$(cat err.txt)" = "16 records imported, 1 of them changed" ] || problems+=" import -o - said: $(cat err.txt);"
cmp -s rom.nes "$work/base.nes" || problems+=" the ROM changed;"
outcome "-o - writes standard output, and only the file's bytes" "$problems"

if [ "$platform" != windows ]; then
    problems=""
    cp rom.nes target.nes
    ln -s target.nes link.nes
    message=$("$zembrit" apply p.ips rom.nes -o link.nes 2>&1 >/dev/null)
    [ "$message" = "zembrit: link.nes exists; give --force to replace it" ] || problems+=" unforced: $message;"
    message=$("$zembrit" apply p.ips rom.nes -o link.nes --force 2>&1 >/dev/null) || problems+=" forced: failed: $message;"
    [ -L link.nes ] && [ "$(readlink link.nes)" = target.nes ] || problems+=" the link was replaced;"
    cmp -s target.nes edited.nes || problems+=" the file it points to is not the result;"
    case "$message" in "zembrit: link.nes as it was is kept in "*) ;; *) problems+=" no copy kept first: $message;" ;; esac
    ln -s new.nes dangling.nes
    "$zembrit" apply p.ips rom.nes -o dangling.nes --force --no-backup >/dev/null 2>&1 || problems+=" through a link to nothing: failed;"
    [ -L dangling.nes ] && cmp -s new.nes edited.nes || problems+=" through a link to nothing: not the file it names;"
    outcome "-o onto a link writes the file it points to, after a copy of it" "$problems"

    problems=""
    ln -s /dev/stdout out.nes
    message=$("$zembrit" export rom.nes -o out.nes --force 2>&1 >/dev/null)
    [ $? = 2 ] || problems+=" not refused;"
    [ "$message" = "zembrit: out.nes is a link to /dev/stdout, a device or a stream of a program, not a file to replace" ] ||
        problems+=" said: $message;"
    message=$("$zembrit" export rom.nes -o /dev/stdout --force 2>&1 >/dev/null)
    [ "$message" = "zembrit: /dev/stdout is a link to /proc/self/fd/1, a device or a stream of a program, not a file to replace" ] ||
        problems+=" said: $message;"
    [ -L /dev/stdout ] || problems+=" /dev/stdout is no longer a link;"
    [ -L out.nes ] || problems+=" out.nes is no longer a link;"
    outcome "no run replaces a link into the system's devices" "$problems"
fi
cd "$work" || exit 1

# A process killed while it writes a new file leaves it whole or absent, and
# a file it was to replace (--force) whole as before or whole as new, never
# anything in between; nor any temporary file but one: a replacement gets a
# name beside the file just before it is moved over it, and a kill in that
# instant leaves it there, whole. The kills fall at random moments across
# the time one whole run takes. Windows has no unnamed files: there a killed
# write leaves its temporary file.
if [ "$platform" = windows ]; then
    echo "skipped on Windows (no unnamed files): killed while writing"
    echo "hostile_inputs_test: $passed passed, $failures failed"
    [ "$failures" -eq 0 ]
    exit
fi
cd "$work" && mkdir killed && cd killed || exit 1
truncate -s 8M big.nes
cp big.nes big-edited.nes
setbyte big-edited.nes 8000000 2
"$zembrit" patch big.nes big-edited.nes --bps -o grow.bps >/dev/null
start=$(date +%s%N)
"$zembrit" apply grow.bps big.nes -o whole.nes >/dev/null
whole_ms=$(( ($(date +%s%N) - start) / 1000000 + 1 ))
cmp -s whole.nes big-edited.nes || { echo "FAIL: the unkilled apply is not the edited ROM" >&2; failures=$((failures + 1)); }
echo "old content" > old.nes
kill_problems=""
for attempt in $(seq 1 30); do
    out="out$attempt.nes"
    force=""
    if [ $((attempt % 2)) = 0 ]; then
        cp old.nes "$out"
        force=--force
    fi
    "$zembrit" apply grow.bps big.nes -o "$out" $force >/dev/null 2>&1 &
    sleep "$(awk -v ms=$((RANDOM % whole_ms)) 'BEGIN { printf "%.3f", ms / 1000 }')"
    kill -9 $! 2>/dev/null
    wait $! 2>/dev/null
    if [ -e "$out" ] && ! cmp -s "$out" whole.nes && ! { [ -n "$force" ] && cmp -s "$out" old.nes; }; then
        kill_problems+=" $out ($(stat -c %s "$out") bytes) is neither whole nor as before;"
    fi
    [ -n "$force" ] && [ ! -e "$out" ] && kill_problems+=" $out, to be replaced, is gone;"
    rm -f "$out"
done
for leftover in $(find . -name '.zembrit-*'); do
    cmp -s "$leftover" whole.nes || kill_problems+=" left $leftover, not a whole new file;"
done
if [ -n "$kill_problems" ]; then
    echo "FAIL: killed while writing:$kill_problems" >&2
    failures=$((failures + 1))
else
    passed=$((passed + 1))
fi

# A process killed while it imports into the ROM itself leaves every team
# whole, old or new: a team is written in one write call. Two tables that
# change all four records of Wrestler and Judo Fighter take turns.
cd "$work" && mkdir killed-in-place && cd killed-in-place || exit 1
team_bytes() {  # team_bytes FILE TEAM: its four records, as hex
    local first=$((0x10AF9 + $2 * 64)) member out=""
    for member in 0 1 2 3; do
        out+=$(od -An -tx1 -j $((first + member * 16)) -N 8 "$1" | tr -d ' \n')
    done
    echo "$out"
}
for variant in 1 2; do
    { echo "$header"
      for team in Wrestler "Judo Fighter"; do
          for member in 1 2 3 4; do
              echo "$team,$member,$((100 + variant)),$variant,$variant,$variant,$variant,$variant,$variant,$variant"
          done
      done; } > "table$variant.csv"
    cp "$work/base.nes" "expected$variant.nes"
    "$zembrit" import "expected$variant.nes" "table$variant.csv" --in-place --no-backup >/dev/null
done
cp "$work/base.nes" rom.nes
start=$(date +%s%N)
"$zembrit" import rom.nes table1.csv --in-place --no-backup >/dev/null
import_ms=$(( ($(date +%s%N) - start) / 1000000 + 1 ))
kill_problems=""
for attempt in $(seq 1 40); do
    "$zembrit" import rom.nes "table$((attempt % 2 + 1)).csv" --in-place --no-backup >/dev/null 2>&1 &
    sleep "$(awk -v ms=$((RANDOM % import_ms)) 'BEGIN { printf "%.3f", ms / 1000 }')"
    kill -9 $! 2>/dev/null
    wait $! 2>/dev/null
    for team in 0 3; do
        now=$(team_bytes rom.nes $team)
        [ "$now" = "$(team_bytes expected1.nes $team)" ] || [ "$now" = "$(team_bytes expected2.nes $team)" ] ||
            kill_problems+=" attempt $attempt left team $team mixed: $now;"
    done
done
if [ -n "$kill_problems" ]; then
    echo "FAIL: killed while importing in place:$kill_problems" >&2
    failures=$((failures + 1))
else
    passed=$((passed + 1))
fi

echo "hostile_inputs_test: $passed passed, $failures failed"
[ "$failures" -eq 0 ]
