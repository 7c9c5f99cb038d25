// Times commands interleaved: each round runs every command once, in an
// order rotated round by round, so that a machine's drift (another load,
// the caches, the clock) falls on all of them alike. Prints each command's
// median, its spread (the middle half, first to third quartile) and n.
// Usage: node bench/interleave.mjs [--runs N] [--warmup N] [--json] -- CMD [-- CMD...]
//   (each CMD is run by /bin/sh -c, its output discarded; --json prints the
//   results as one JSON array, for a script to read)
import { spawnSync } from "node:child_process";

export function Interleave(commands, { runs = 21, warmup = 2 } = {}) {
    const times = commands.map(() => []);
    for (let round = -warmup; round < runs; ++round) {
        for (let k = 0; k < commands.length; ++k) {
            const i = (k + Math.max(round, 0)) % commands.length;
            const start = process.hrtime.bigint();
            const run = spawnSync("/bin/sh", ["-c", commands[i]], { stdio: "ignore" });
            const took = Number(process.hrtime.bigint() - start) / 1e6;
            if (run.status !== 0) throw new Error(`failed (${run.status}): ${commands[i]}`);
            if (round >= 0) times[i].push(took);
        }
    }
    return times.map((list, i) => {
        const sorted = [...list].sort((a, b) => a - b);
        const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * (sorted.length - 1) + 0.5))];
        return { command: commands[i], median: at(0.5), q1: at(0.25), q3: at(0.75), n: sorted.length };
    });
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const args = process.argv.slice(2);
    const option = (name, fallback) => {
        const at = args.indexOf(name);
        return at >= 0 ? Number(args.splice(at, 2)[1]) : fallback;
    };
    const runs = option("--runs", 21);
    const warmup = option("--warmup", 2);
    const json = args.includes("--json");
    // A lone "--" parts the commands; "--dry-run" and the like stay in theirs.
    const commands = [];
    for (const arg of args.filter((a) => a !== "--json")) {
        if (arg === "--") commands.push("");
        else if (commands.length > 0) commands[commands.length - 1] = `${commands[commands.length - 1]} ${arg}`.trim();
    }
    const results = Interleave(commands.filter((c) => c !== ""), { runs, warmup });
    if (json) {
        console.log(JSON.stringify(results));
        process.exit(0);
    }
    for (const r of results) {
        console.log(`${r.median.toFixed(1)} ms (middle half ${r.q1.toFixed(1)}-${r.q3.toFixed(1)}, n=${r.n})  ${r.command}`);
    }
}
