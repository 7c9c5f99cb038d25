#!/usr/bin/env bash
# Ten patches on a 4 MiB ROM: zembrit apply taking all ten at once (merged,
# each checked against the ROM) against the way people stack patches with a
# one-patch patcher today, one run per patch, each writing the file the next
# one reads. No IPS or BPS patcher is packaged for Debian, so the one-patch
# patcher is zembrit apply itself, given one patch at a time; where flips is
# on the PATH it is timed the same way too. Both ways are run by bash in the
# same hyperfine run and must give the same file. Also timed: the preview of
# the ten (--dry-run), and the ten as BPS patches; and, in the same run, the
# floors they are held to: reading the ROM and the ten patches (cat), and
# reading, writing and syncing the file once (dd conv=fsync), and zembrit
# info, which holds the ROM in memory and sums it as the preview must. The
# preview should cost at most twice the first, an apply at most 1.5 times
# the second.
# Usage: bash bench/patch_stack_bench.sh [BUILD_DIR]
set -euo pipefail
build=$(realpath "${1:-build}")
zembrit="$build/zembrit"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$build/tools/make_demo_rom" demo.nes >/dev/null
{ cat demo.nes; head -c $((4 * 1024 * 1024 - $(stat -c %s demo.nes) + 16)) /dev/urandom; } >rom.nes
# Patch i changes 100 bytes in its own 400 KiB stretch, and one fighter's HP.
"$zembrit" export rom.nes -o rom.csv
for i in $(seq 0 9); do
    cp rom.nes "edited$i.nes"
    for j in $(seq 0 99); do
        printf "\\x$(printf %02x $((i * 16 + 1)))" |
            dd of="edited$i.nes" bs=1 seek=$((70000 + i * 409600 + j * 4001)) conv=notrunc status=none
    done
    teams=(Wrestler "Street Fighter" "Kung Fu Fighter")
    team=${teams[i / 4]}
    sed -e "s/^$team,$((i % 4 + 1)),[0-9]*,/$team,$((i % 4 + 1)),$((100 + i)),/" rom.csv >"t$i.csv"
    "$zembrit" import "edited$i.nes" "t$i.csv" --in-place --no-backup >/dev/null
    "$zembrit" patch rom.nes "edited$i.nes" --ips -o "p$i.ips" >/dev/null
    "$zembrit" patch rom.nes "edited$i.nes" --bps -o "p$i.bps" >/dev/null
done
ips=(p0.ips p1.ips p2.ips p3.ips p4.ips p5.ips p6.ips p7.ips p8.ips p9.ips)
bps=(p0.bps p1.bps p2.bps p3.bps p4.bps p5.bps p6.bps p7.bps p8.bps p9.bps)

cat >at-once.sh <<SCRIPT
"$zembrit" apply ${ips[*]} rom.nes -o at-once.nes --force --no-backup >/dev/null
SCRIPT
cat >one-at-a-time.sh <<SCRIPT
cp rom.nes step.nes
for patch in ${ips[*]}; do "$zembrit" apply "\$patch" step.nes -o next.nes --force --no-backup >/dev/null; mv next.nes step.nes; done
SCRIPT
commands=("bash at-once.sh" "bash one-at-a-time.sh")
if command -v flips >/dev/null; then
    cat >flips.sh <<SCRIPT
cp rom.nes flips.nes
for patch in ${ips[*]}; do flips --apply "\$patch" flips.nes flips-next.nes >/dev/null; mv flips-next.nes flips.nes; done
SCRIPT
    commands+=("bash flips.sh")
fi
bash at-once.sh && bash one-at-a-time.sh
cmp at-once.nes step.nes || { echo "the two ways give different files" >&2; exit 1; }

hyperfine -N --warmup 3 --runs 30 --export-csv times.csv "${commands[@]}" \
    "$zembrit apply ${ips[*]} rom.nes --dry-run" "$zembrit apply ${bps[*]} rom.nes -o bps.nes --force --no-backup" \
    "$zembrit apply ${ips[*]} rom.nes -o direct.nes --force --no-backup" \
    "cat rom.nes ${ips[*]}" "dd if=rom.nes of=copy.nes bs=1M conv=fsync status=none" "$zembrit info rom.nes" >&2
awk -F, 'NR == 2 { once = $2 } NR == 3 { apart = $2 } $1 ~ /dry-run/ { preview = $2 } $1 ~ /bps/ { bps = $2 }
         $1 ~ /direct.nes/ { direct = $2 } $1 ~ /^cat / { reading = $2 } $1 ~ /^dd / { writing = $2 }
         $1 ~ / info / { info = $2 }
         END { printf "10 IPS patches on 4 MiB: at once %.1f ms, one at a time %.1f ms, ratio %.2f; " \
                      "preview %.1f ms; 10 BPS at once %.1f ms\n", once * 1000, apart * 1000, once / apart,
                      preview * 1000, bps * 1000
               printf "floors: reading the ROM and the patches %.1f ms (preview %.2f times it), " \
                      "reading, writing and syncing the file %.1f ms (the ten applied, %.1f ms, %.2f times it)\n",
                      reading * 1000, preview / reading, writing * 1000, direct * 1000, direct / writing
               printf "zembrit info, which reads the ROM into memory and sums it: %.1f ms (preview %.2f times it)\n",
                      info * 1000, preview / info }' times.csv
