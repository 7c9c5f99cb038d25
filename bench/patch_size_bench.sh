#!/usr/bin/env bash
# Patch sizes, and the time and peak memory to make and apply them, for
# synthetic ROM pairs with random data around the changes: scattered edits,
# runs of one byte, an inserted, a deleted, a shifted and a moved block, and
# unrelated files.
# Usage: bash bench/patch_size_bench.sh [ZEMBRIT]   (default build/zembrit)
set -euo pipefail
zembrit=$(realpath "${1:-build/zembrit}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

random() { head -c "$1" /dev/urandom; }
slice() { dd if="$1" bs=65536 iflag=skip_bytes,count_bytes skip="$2" count="$3" status=none; }  # FILE FROM LENGTH
mib=$((1 << 20))

# pair NAME: writes NAME.a (original) and NAME.b (edited)
random $mib > scattered.a; cp scattered.a scattered.b
for at in 1000 70001 300007 500009 900013; do printf '\x5a' | dd of=scattered.b bs=1 seek=$at conv=notrunc status=none; done
random $mib > runs.a; cp runs.a runs.b
for at in 4096 262144 983040; do head -c 16384 /dev/zero | tr '\0' '\7' | dd of=runs.b bs=1 seek=$at conv=notrunc status=none; done
random $((16 * mib)) > insert.a; { slice insert.a 0 $((8 * mib)); random 4096; slice insert.a $((8 * mib)) $((8 * mib)); } > insert.b
random $((16 * mib)) > delete.a; { slice delete.a 0 $((8 * mib)); slice delete.a $((8 * mib + 65536)) $((8 * mib)); } > delete.b
random $mib > shift.a; { slice shift.a 0 300000; random 4096; slice shift.a 300000 $((mib - 300000 - 4096)); } > shift.b
random $((4 * mib)) > move.a
{ slice move.a 0 65536; slice move.a 131072 $((2 * mib)); slice move.a 65536 65536
  slice move.a $((2 * mib + 131072)) $((4 * mib)); } > move.b
random $((16 * mib)) > unrelated.a; random $((16 * mib)) > unrelated.b

printf '%-10s %-4s %10s %12s %8s %9s %8s %9s\n' pair kind target patch create create_MB apply apply_MB
for pair in scattered runs insert delete shift move unrelated; do
    for kind in bps ips; do
        measure() { /usr/bin/time -f '%e %M' "$@" 2>&1 >/dev/null | tail -n 1; }
        made=$(measure "$zembrit" patch $pair.a $pair.b --$kind -o $pair.$kind --force) || true
        if [ ! -s $pair.$kind ] || ! [[ "$made" =~ ^[0-9.]+\ [0-9]+$ ]]; then
            printf '%-10s %-4s %10s %12s\n' $pair $kind "$(stat -c %s $pair.b)" refused
            continue
        fi
        applied=$(measure "$zembrit" apply $pair.$kind $pair.a -o $pair.out --force)
        cmp -s $pair.out $pair.b || { echo "$pair $kind: the patch does not reproduce the edited file" >&2; exit 1; }
        read -r made_s made_kb <<<"$made"
        read -r applied_s applied_kb <<<"$applied"
        printf '%-10s %-4s %10s %12s %8s %9s %8s %9s\n' $pair $kind "$(stat -c %s $pair.b)" "$(stat -c %s $pair.$kind)" \
            "$made_s" $((made_kb / 1024)) "$applied_s" $((applied_kb / 1024))
        rm -f $pair.$kind $pair.out
    done
done
