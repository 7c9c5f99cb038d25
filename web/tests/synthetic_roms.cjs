// Synthetic ROMs for the web tests: an iNES image of the game's size with
// the records at their places, built here from numbers; no real game's byte.
const StatOffsets = Array.from({ length: 16 }, (_, i) => 0x10af9 + 0x10 * i);
const Limits = [255, 99, 99, 99, 99, 11, 255, 255];

// A small deterministic generator, so that every run builds the same bytes.
function Bytes(size, seed) {
    const bytes = new Uint8Array(size);
    let state = seed >>> 0;
    for (let i = 0; i < size; ++i) {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        bytes[i] = state >>> 24;
    }
    return bytes;
}

// Values within their columns, different for every cell.
function Stats(seed = 1) {
    const stats = new Uint8Array(128);
    for (let cell = 0; cell < 128; ++cell) {
        stats[cell] = (cell * 37 + seed * 11) % (Limits[cell % 8] + 1);
    }
    return stats;
}

// An iNES file (128 KiB of program, 128 KiB of graphics, mapper 1) holding stats.
function Rom({ stats = Stats(), seed = 7 } = {}) {
    const rom = Bytes(16 + 0x20000 + 0x20000, seed);
    rom.set([0x4e, 0x45, 0x53, 0x1a, 8, 16, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0], 0);
    StatOffsets.forEach((offset, record) => rom.set(stats.subarray(record * 8, record * 8 + 8), offset));
    return rom;
}

module.exports = { Bytes, Limits, Rom, StatOffsets, Stats };
