// Synthetic ROMs for the page's tests, from the tests' one fixture
// (tests/support/synthetic_rom), which make_demo_rom writes out: an iNES
// image of the game's size with the records at their places, and no real
// game's byte. The layout, too, is the fixture's, read from it once.
// ZEMBRIT_MAKE_ROM names the tool; by default, the native build's.
const { execFileSync } = require("node:child_process");
const path = require("node:path");

const tool = process.env.ZEMBRIT_MAKE_ROM || path.resolve(__dirname, "../../build/tools/make_demo_rom");
const Run = (args, encoding) => execFileSync(tool, args, { encoding, maxBuffer: 1 << 26 });

const layout = JSON.parse(Run(["--print-layout"], "utf8"));
const StatOffsets = layout.offsets;
const Limits = layout.maxima;

// Noise of a given size, the same for each seed: a file that is no ROM.
function Bytes(size, seed) {
    const bytes = new Uint8Array(size);
    let state = seed >>> 0;
    for (let i = 0; i < size; ++i) {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        bytes[i] = state >>> 24;
    }
    return bytes;
}

const Hex = (bytes) => Buffer.from(bytes).toString("hex");
const stats = new Map();

// Values within their columns, different for every cell and every seed.
function Stats(seed = 1) {
    if (!stats.has(seed)) stats.set(seed, Buffer.from(Run(["--print-table", "--varied", String(seed)], "utf8").trim(), "hex"));
    return new Uint8Array(stats.get(seed));
}

// An iNES file (128 KiB of program, 128 KiB of graphics, mapper 1) holding
// stats, its other bytes the fixture's pattern for seed.
function Rom({ stats = Stats(), seed = 7 } = {}) {
    return new Uint8Array(Run(["--table", Hex(stats), "--seed", String(seed), "-"]));
}

module.exports = { Bytes, Limits, Rom, StatOffsets, Stats };
