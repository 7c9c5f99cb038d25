#!/usr/bin/env bash
# Ten patches on a 4 MiB ROM: zembrit apply taking all ten at once (merged,
# each checked against the ROM) against the way people stack patches with a
# one-patch patcher today, one run per patch, each writing the file the next
# one reads. No IPS or BPS patcher is packaged for Debian, so the one-patch
# patcher is zembrit apply itself, given one patch at a time; where flips is
# on the PATH it is timed the same way too. Both ways must give the same
# file. Also timed: the preview of the ten (--dry-run), and the ten as BPS
# patches; and the floors they are held to, which do the least each must
# (bench/patch_floor): for the preview, reading the ROM and the patches and
# taking their CRC32s; for an apply, reading the ROM and writing it as a
# safe replace does (a temporary file, its data synced, renamed, the folder
# synced). Every command runs round by round in a rotated order
# (bench/interleave.mjs); medians, the middle half and n.
# Usage: bash bench/patch_stack_bench.sh [BUILD_DIR]
set -euo pipefail
project=$(realpath "$(dirname "$0")/..")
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

floor="$build/bench/patch_floor"
commands+=("$zembrit apply ${ips[*]} rom.nes --dry-run" "$zembrit apply ${bps[*]} rom.nes -o bps.nes --force --no-backup"
           "$zembrit apply ${ips[*]} rom.nes -o direct.nes --force --no-backup"
           "$floor sum rom.nes ${ips[*]}" "$floor write rom.nes copy.nes")
arguments=()
for command in "${commands[@]}"; do arguments+=(-- "$command"); done
node "$project/bench/interleave.mjs" --runs 21 --json "${arguments[@]}" >times.json
node -e '
const r = JSON.parse(require("fs").readFileSync("times.json", "utf8"));
const at = (part) => r.find((x) => x.command.includes(part));
const [once, apart] = r;
const preview = at("--dry-run"), bps = at("bps.nes"), direct = at("direct.nes"), sum = at(" sum "), write = at(" write ");
const t = (x) => `${x.median.toFixed(1)} ms (${x.q1.toFixed(1)}-${x.q3.toFixed(1)})`;
console.log(`10 IPS patches on 4 MiB: at once ${t(once)}, one at a time ${t(apart)}, ratio ${(once.median / apart.median).toFixed(2)}; n=${once.n}`);
console.log(`preview ${t(preview)}: ${(preview.median / sum.median).toFixed(2)} times its floor, reading and summing the inputs, ${t(sum)}`);
console.log(`the ten applied ${t(direct)}: ${(direct.median / write.median).toFixed(2)} times its floor, reading the ROM and replacing the file safely, ${t(write)}`);
console.log(`the ten as BPS, applied: ${t(bps)}, ${(bps.median / direct.median).toFixed(2)} times the IPS`);
'
