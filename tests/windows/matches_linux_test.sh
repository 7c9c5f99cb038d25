#!/usr/bin/env bash
# zembrit.exe under Wine against the Linux build's zembrit: each case runs
# once with each, in a fresh copy of the same files at the same path, and
# the exit status, standard output, standard error and every file afterwards
# must be the same bytes.
# Usage: matches_linux_test.sh LINUX_ZEMBRIT WINDOWS_ZEMBRIT MAKE_DEMO_ROM
# (WINDOWS_ZEMBRIT and MAKE_DEMO_ROM are commands that run the .exe files.)
set -uo pipefail
linux=$(realpath "$1")
windows=$(realpath "$2")
make_demo_rom=$(realpath "$3")
if [ ! -x "$linux" ]; then
    echo "No Linux zembrit at $linux: build the default preset first (cmake --build --preset default)" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
case_dir="$work/case"
failures=0
passed=0

"$make_demo_rom" "$work/base.nes" >/dev/null
"$linux" export "$work/base.nes" -o "$work/base.csv"
cp "$work/base.nes" "$work/edited.nes"
printf '\x4d' | dd of="$work/edited.nes" bs=1 seek=$((0x10B59)) conv=notrunc status=none
"$linux" patch "$work/base.nes" "$work/edited.nes" --ips -o "$work/edit.ips" >/dev/null
"$linux" patch "$work/base.nes" "$work/edited.nes" --bps -o "$work/edit.bps" >/dev/null

# The files every case starts from.
fixture() {
    rm -rf "$case_dir" && mkdir "$case_dir" && cd "$case_dir" || exit 1
    cp "$work/base.nes" rom.nes
    cp "$work/base.csv" table.csv
    sed 's/^Street Fighter,3,\([0-9]*\),/Street Fighter,3,222,/' table.csv > edited.csv
    sed 's/^Wrestler,1,\([0-9]*\),\([0-9]*\),/Wrestler,1,\1,300,/; s/^Judo Fighter,2,\([0-9]*\),/Judo Fighter,2,x,/' \
        table.csv > bad.csv
    cp "$work/edited.nes" "$work/edit.ips" "$work/edit.bps" .
    head -c 100 rom.nes > short.nes
    : > empty.nes
    mkdir folder.nes "Бойцы ファイター"
    cp rom.nes "Бойцы ファイター/ROM 🥋.nes"
    echo "keep me" > existing.csv
}

# Every file under the case folder with a digest of its bytes.
files() { (cd "$case_dir" && find . -type f | LC_ALL=C sort | while read -r f; do echo "$f $(sha256sum < "$f")"; done); }

# same NAME ARGS...
same() {
    local name=$1
    shift
    local build
    for build in linux windows; do
        fixture
        "${!build}" "$@" > "$work/$build.out" 2> "$work/$build.err"
        echo $? > "$work/$build.status"
        files > "$work/$build.files"
    done
    local problems=""
    local part
    for part in status out err files; do
        cmp -s "$work/linux.$part" "$work/windows.$part" || problems+=" $part differs;"
    done
    if [ -n "$problems" ]; then
        echo "FAIL: $name:$problems" >&2
        for part in status err; do
            echo "  linux $part:   $(head -c 300 "$work/linux.$part")" >&2
            echo "  windows $part: $(head -c 300 "$work/windows.$part")" >&2
        done
        failures=$((failures + 1))
    else
        passed=$((passed + 1))
    fi
    cd "$work" || exit 1
}

same "version" --version
same "help" --help
same "import help" import --help
same "no command" 
same "unknown command" frobnicate rom.nes
same "bad format" export rom.nes --format xml
same "import without an output" import rom.nes table.csv

same "info" info rom.nes
same "info as JSON" info rom.nes --format json
same "show" show rom.nes
same "export CSV to standard output" export rom.nes
same "export JSON to standard output" export rom.nes --format json
same "export to a file" export rom.nes -o out.csv
same "export over an existing file" export rom.nes -o existing.csv
same "export over an existing file with --force" export rom.nes -o existing.csv --force
same "import to a new file" import rom.nes edited.csv -o out.nes
# Without backups: where each keeps them differs by system.
same "import in place" import rom.nes edited.csv --in-place --no-backup
same "import of a bad table" import rom.nes bad.csv --in-place
same "import over its own input" import rom.nes edited.csv -o rom.nes --force
same "export into a missing folder" export rom.nes -o nowhere/out.csv
same "export over a folder, forced" export rom.nes -o folder.nes --force
same "diff" diff rom.nes edited.nes
same "diff as JSON" diff rom.nes edited.nes --format json
same "IPS patch" patch rom.nes edited.nes --ips -o new.ips
same "BPS patch" patch rom.nes edited.nes --bps -o new.bps
same "apply IPS" apply edit.ips rom.nes -o out.nes
same "apply BPS" apply edit.bps rom.nes -o out.nes
same "apply BPS to the wrong ROM" apply edit.bps edited.nes -o out.nes

same "missing file" show missing.nes
same "missing folder" show nowhere/rom.nes
same "folder as ROM" show folder.nes
same "empty file" show empty.nes
same "cut-short file" import short.nes table.csv --in-place
same "absolute path" show "$case_dir/rom.nes"
same "absolute output path" export "$case_dir/rom.nes" -o "$case_dir/out.json" --format json
same "non-ASCII names" export "Бойцы ファイター/ROM 🥋.nes" -o "Бойцы ファイター/таблица.csv"
same "non-ASCII name in a message" show "Бойцы ファイター/нет.nes"

if [ "$failures" -eq 0 ]; then
    echo "matches_linux_test: $passed passed, 0 failed"
else
    echo "matches_linux_test: $passed passed, $failures failed" >&2
    exit 1
fi
