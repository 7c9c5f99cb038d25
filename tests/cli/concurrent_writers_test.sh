#!/usr/bin/env bash
# Two zembrit import --in-place runs on one ROM at once, each changing a
# different fighter of the same team: a save writes its team whole, so
# without a hold on the file from its check to its write, the later write
# can undo the earlier while both say they changed it. Over many pairs,
# either both changes are in the file or the run that lost the race says
# the ROM was changed by another program and writes nothing.
# Usage: concurrent_writers_test.sh ZEMBRIT MAKE_DEMO_ROM [PAIRS]
set -uo pipefail
zembrit=$(realpath "$1")
make_demo_rom=$(realpath "$2")
pairs=${3:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
"$make_demo_rom" base.nes >/dev/null
header="team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay"
printf '%s\nWrestler,1,201,30,25,20,35,1,1,1\n' "$header" > first.csv
printf '%s\nWrestler,2,202,43,54,37,46,6,8,20\n' "$header" > second.csv
# The demo ROM's own rows for the two, so that each table changes one HP.
"$zembrit" export base.nes | grep -q '^Wrestler,1,96,30,25,20,35,1,1,1$' || { echo "the demo ROM's Wrestler 1 is not as this test expects"; exit 1; }
"$zembrit" export base.nes | grep -q '^Wrestler,2,133,43,54,37,46,6,8,20$' || { echo "the demo ROM's Wrestler 2 is not as this test expects"; exit 1; }

lost=0 refused=0 both=0
for ((i = 0; i < pairs; ++i)); do
    cp base.nes rom.nes
    "$zembrit" import rom.nes first.csv --in-place --no-backup >/dev/null 2>first.err &
    first=$!
    "$zembrit" import rom.nes second.csv --in-place --no-backup >/dev/null 2>second.err &
    second=$!
    wait "$first"; first_status=$?
    wait "$second"; second_status=$?
    rows=$("$zembrit" export rom.nes)
    has_first=0 has_second=0
    grep -q '^Wrestler,1,201,' <<<"$rows" && has_first=1
    grep -q '^Wrestler,2,202,' <<<"$rows" && has_second=1
    for side in first second; do
        status_var=${side}_status has_var=has_${side}
        if [ "${!status_var}" -eq 0 ] && [ "${!has_var}" -ne 1 ]; then
            echo "pair $i: the $side run said it wrote its change, and the file does not hold it"
            lost=$((lost + 1))
        elif [ "${!status_var}" -ne 0 ]; then
            if ! grep -q "was changed by another program" "$side.err"; then
                echo "pair $i: the $side run failed otherwise: $(cat "$side.err")"
                lost=$((lost + 1))
            fi
            refused=$((refused + 1))
        fi
    done
    [ "$first_status" -eq 0 ] && [ "$second_status" -eq 0 ] && both=$((both + 1))
done
echo "$pairs pairs: both written in $both, a run refused $refused times, a change lost $lost times"
[ "$lost" -eq 0 ]
