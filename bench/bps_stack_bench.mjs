// BPS stacks against the same stacks as IPS: 1, 10 and 50 patches on a 4 MiB
// and a 16 MiB ROM, each patch changing 100 bytes of its own stretch, applied
// at once by zembrit (merged) with the result written; and the floor, reading
// the ROM and the patches. Interleaved (bench/interleave.mjs), medians.
// A second zembrit given with --against is timed beside the first, for a
// before and after.
// Usage: node bench/bps_stack_bench.mjs [BUILD_DIR] [--against OTHER_ZEMBRIT] [--runs N]
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { Interleave } from "./interleave.mjs";

const args = process.argv.slice(2);
const option = (name) => {
    const at = args.indexOf(name);
    return at >= 0 ? args.splice(at, 2)[1] : undefined;
};
const against = option("--against");
const runs = Number(option("--runs") ?? 15);
const build = path.resolve(args[0] ?? "build");
const zembrit = path.join(build, "zembrit");
const work = fs.mkdtempSync(path.join(os.tmpdir(), "zembrit-bps-bench-"));
process.on("exit", () => fs.rmSync(work, { recursive: true, force: true }));

// Noise after a synthetic ROM, so that no stretch repeats.
function RomOf(size) {
    const rom = Buffer.alloc(size);
    const demo = execFileSync(path.join(build, "tools/make_demo_rom"), ["-"]);
    demo.copy(rom);
    let state = 12345;
    for (let i = demo.length; i < size; ++i) {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        rom[i] = state >>> 24;
    }
    return rom;
}

const rows = [];
for (const mib of [4, 16]) {
    const size = mib * 1024 * 1024 + 16;
    const rom = path.join(work, `rom${mib}.nes`);
    const bytes = RomOf(size);
    fs.writeFileSync(rom, bytes);
    const stretch = Math.floor((size - 0x20000) / 50);
    for (let i = 0; i < 50; ++i) {
        const edited = Buffer.from(bytes);
        for (let j = 0; j < 100; ++j) edited[0x20000 + i * stretch + j * Math.floor(stretch / 100)] ^= 0x5a;
        const file = path.join(work, `e${mib}-${i}.nes`);
        fs.writeFileSync(file, edited);
        for (const format of ["ips", "bps"]) {
            execFileSync(zembrit, ["patch", rom, file, `--${format}`, "-o", path.join(work, `p${mib}-${i}.${format}`), "--force"]);
        }
        fs.rmSync(file);
    }
    for (const count of [1, 10, 50]) {
        const patches = (format) => Array.from({ length: count }, (_, i) => path.join(work, `p${mib}-${i}.${format}`)).join(" ");
        const apply = (program, format) =>
            `${program} apply ${patches(format)} ${rom} -o ${path.join(work, "out.nes")} --force --no-backup >/dev/null`;
        const commands = [apply(zembrit, "bps"), apply(zembrit, "ips"), `cat ${rom} ${patches("bps")} >/dev/null`];
        if (against) commands.push(apply(against, "bps"));
        const [bps, ips, floor, before] = Interleave(commands, { runs });
        rows.push({ mib, count, bps, ips, floor, before });
        const text = (r) => `${r.median.toFixed(1)} ms (${r.q1.toFixed(1)}-${r.q3.toFixed(1)})`;
        console.log(`${mib} MiB, ${count} patch${count > 1 ? "es" : ""}: BPS ${text(bps)}` +
            (before ? `, before ${text(before)}` : "") + `; IPS ${text(ips)}; BPS/IPS ${(bps.median / ips.median).toFixed(2)}; ` +
            `reading ${text(floor)}; n=${bps.n}`);
    }
}
