// The core in WebAssembly against the native zembrit, on the same synthetic
// files: the records, the judgement, tables, patches made and applied, and
// the error messages, byte for byte and word for word.
// Usage: ZEMBRIT=path/to/zembrit ZEMBRIT_CORE=build-wasm/web node --test core_matches_zembrit.test.cjs
const assert = require("node:assert/strict");
const { execFileSync, spawnSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const test = require("node:test");
const { Bytes, Rom, StatOffsets, Stats } = require("./synthetic_roms.cjs");

const zembrit = process.env.ZEMBRIT;
const moduleDir = process.env.ZEMBRIT_CORE;
if (!zembrit || !moduleDir) throw new Error("set ZEMBRIT and ZEMBRIT_CORE");
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "zembrit-wasm-"));
test.after(() => fs.rmSync(folder, { recursive: true, force: true }));

let core;
test.before(async () => {
    const create = require(path.resolve(moduleDir, "zembrit_core.js"));
    core = await create({ wasmBinary: fs.readFileSync(path.resolve(moduleDir, "zembrit_core.wasm")) });
});

function Put(name, bytes) {
    const file = path.join(folder, name);
    fs.writeFileSync(file, bytes);
    return file;
}

// zembrit's standard output, or its message without the program's name.
function Zembrit(...args) {
    const run = spawnSync(zembrit, args, { encoding: "buffer", env: { ...process.env, HOME: folder, XDG_DATA_HOME: folder } });
    return { status: run.status, out: run.stdout, message: run.stderr.toString().replace(/^zembrit: /, "").trim() };
}

function Value(result) {
    assert.equal(result.error, undefined, result.error && result.error.english);
    return result.value;
}

const Variants = {
    "a ROM of the game": () => Rom(),
    "values beyond their columns": () => {
        const stats = Stats(3);
        stats[5] = 20;  // Speed 20 in a column of 0 to 11
        stats[8] = 200; // Punch 200 in a column of 0 to 99
        return Rom({ stats });
    },
    "another game's file": () => {
        const rom = Bytes(16 + 0x40000, 99);
        rom.set([0x4e, 0x45, 0x53, 0x1a, 16, 0, 0x10, 0], 0);
        return rom;
    },
};

test("the records and their table are the same as zembrit export reads them", () => {
    for (const [name, make] of Object.entries(Variants)) {
        const file = Put("rom.nes", make());
        const judged = Value(core.judgeRom(fs.readFileSync(file), file));
        for (const format of ["csv", "json"]) {
            const native = Zembrit("export", "--format", format, file);
            assert.equal(native.status, 0, native.message);
            assert.equal(Value(core.exportTable(judged.stats, format)), native.out.toString(), `${name}, ${format}`);
        }
    }
});

test("the judgement says what zembrit info says", () => {
    for (const [name, make] of Object.entries(Variants)) {
        const file = Put("rom.nes", make());
        const judged = Value(core.judgeRom(fs.readFileSync(file), file));
        const line = Zembrit("info", file).out.toString().split("\n").find((l) => l.startsWith("This game:"));
        const doubts = judged.doubts ? `does not look like a ROM of this game: ${English(judged.doubts)}` : "looks like a ROM of this game";
        assert.equal(line.replace(/^This game:\s+/, ""), doubts, name);
    }
});

test("a file the core refuses is refused with zembrit's words", () => {
    const rom = Rom();
    const cases = {
        "cut short": rom.subarray(0, 60000),
        "without its header": rom.subarray(16),
        "empty": new Uint8Array(0),
    };
    for (const [name, bytes] of Object.entries(cases)) {
        const file = Put(`${name.replace(/ /g, "-")}.nes`, bytes);
        const native = Zembrit("export", file);
        assert.equal(native.status, 2, name);
        const result = core.judgeRom(bytes, file);
        assert.ok(result.error, name);
        assert.equal(result.error.english, native.message, name);
        assert.equal(English(result.error.message), native.message, `${name}: the message tree reads as its English`);
    }
});

test("patches made by either are the same bytes and apply the same way", () => {
    const original = Rom();
    const stats = Stats();
    stats[0] = 250;
    stats[127] = 9;
    const edited = Rom({ stats });
    edited[0x30000] ^= 0xff;  // a byte outside the records too
    const originalFile = Put("original.nes", original);
    const editedFile = Put("edited.nes", edited);
    for (const format of ["ips", "bps"]) {
        const patchFile = path.join(folder, `made.${format}`);
        const native = Zembrit("patch", `--${format}`, "-o", patchFile, "--force", originalFile, editedFile);
        assert.equal(native.status, 0, native.message);
        const made = Value(core.makePatch(format, original, edited, "edited.nes", ""));
        assert.deepEqual(Buffer.from(made), fs.readFileSync(patchFile), `${format} made the same`);

        const outFile = path.join(folder, `applied-${format}.nes`);
        const applied = Zembrit("apply", patchFile, originalFile, "-o", outFile, "--force", "--no-backup");
        assert.equal(applied.status, 0, applied.message);
        const result = Value(core.applyPatches(original, [{ name: patchFile, bytes: made }], false, false, outFile));
        assert.deepEqual(Buffer.from(result.result), fs.readFileSync(outFile), `${format} applied the same`);
        assert.deepEqual(Buffer.from(result.result), Buffer.from(edited));
    }
});

test("notes go into a BPS patch as zembrit patch --notes writes them, and the preview shows them as zembrit does", () => {
    const original = Rom();
    const stats = Stats();
    stats[3] = 77;
    const edited = Rom({ stats });
    const originalFile = Put("original.nes", original);
    const editedFile = Put("edited.nes", edited);
    const notes = "Faster kicks\nby \u001b[1mme, v2\n";
    const patchFile = path.join(folder, "noted.bps");
    const native = Zembrit("patch", "--bps", "-o", patchFile, "--force", originalFile, editedFile, "--notes", notes);
    assert.equal(native.status, 0, native.message);
    const made = Value(core.makePatch("bps", original, edited, "edited.nes", notes));
    assert.deepEqual(Buffer.from(made), fs.readFileSync(patchFile));
    const preview = Value(core.previewPatches(original, [{ name: "noted.bps", bytes: made }], false, false, ["original.nes"], "the result"));
    assert.deepEqual(preview.patches[0].notes, ["Faster kicks", "by \\x1B[1mme, v2"]);
    const json = JSON.parse(Zembrit("apply", "--dry-run", "--format", "json", patchFile, originalFile).out.toString());
    assert.deepEqual(json.patches[0].notes, preview.patches[0].notes);
    // An IPS patch takes none.
    assert.ok(core.makePatch("ips", original, edited, "edited.nes", "notes").error);
});

test("a BPS patch for another ROM is refused by both, and applied by both when told to ignore it", () => {
    const original = Rom();
    const other = Rom({ seed: 8 });
    const stats = Stats();
    stats[1] = 77;
    const bps = Value(core.makePatch("bps", original, Rom({ stats }), "edited.nes", ""));
    const patchFile = Put("for-original.bps", bps);
    const otherFile = Put("other.nes", other);
    const refused = Zembrit("apply", "--dry-run", patchFile, otherFile);
    assert.equal(refused.status, 1);
    assert.equal(Value(core.applyPatches(other, [{ name: patchFile, bytes: bps }], false, false, otherFile)).result, null);
    const outFile = path.join(folder, "forced.nes");
    assert.equal(Zembrit("apply", "--ignore-checksum", patchFile, otherFile, "-o", outFile, "--force", "--no-backup").status, 0);
    const forced = Value(core.applyPatches(other, [{ name: patchFile, bytes: bps }], false, true, outFile));
    assert.deepEqual(Buffer.from(forced.result), fs.readFileSync(outFile));
});

test("the preview names the stats and conflicts as zembrit apply --dry-run does", () => {
    const original = Rom();
    const originalFile = Put("base.nes", original);
    const names = [];
    for (const [name, value] of [["first.ips", 200], ["second.ips", 150]]) {
        const edited = Buffer.from(original);
        edited[StatOffsets[0]] = value;
        edited[StatOffsets[9] + 5] = 3;  // both agree on Street Fighter 2's Speed
        names.push(Put(name, Value(core.makePatch("ips", original, edited, "edited.nes", ""))));
    }
    const dryRun = Zembrit("apply", "--dry-run", ...names, originalFile).out.toString();
    const patches = names.map((name) => ({ name, bytes: fs.readFileSync(name) }));
    const preview = Value(core.previewPatches(original, patches, false, false, [originalFile, originalFile], "the result"));
    assert.equal(preview.blocked, true);
    assert.equal(preview.result, null);
    assert.deepEqual(preview.conflicts.map(English), dryRun.split("\n").filter((l) => l.includes("both change")).map((l) => l.trim()));
    for (const patch of preview.patches) {
        for (const change of patch.effect.stats) {
            const fighter = ["Wrestler", "Street Fighter", "Kung Fu Fighter", "Judo Fighter"][Math.floor(change.cell / 32)];
            const stat = ["HP", "Punch", "Kick", "Throw", "Defense", "Speed", "BirthMonth", "BirthDay"][change.cell % 8];
            assert.ok(dryRun.includes(`${fighter} ${Math.floor((change.cell % 32) / 8) + 1} ${stat}: ${change.from} -> ${change.to}`), `${patch.name}: ${change.cell}`);
        }
        assert.equal(English(patch.base), `${patch.name} is an IPS patch, which states nothing of the ROM it was made for`);
    }
    // In order, the second replaces the first's bytes without a conflict.
    const inOrder = Value(core.previewPatches(original, patches, true, false, [originalFile, "the result of first.ips"], "the result"));
    assert.equal(inOrder.conflicts.length, 0);
    assert.equal(inOrder.result[StatOffsets[0]], 150);
});

test("a malformed patch is refused with zembrit's words", () => {
    const original = Rom();
    const originalFile = Put("original.nes", original);
    const cases = { "not a patch": Buffer.from("hello"), "an IPS cut short": Buffer.from("PATCH\x01\x00") };
    for (const [name, bytes] of Object.entries(cases)) {
        const patchFile = Put("bad.ips", bytes);
        const native = Zembrit("apply", "--dry-run", patchFile, originalFile);
        assert.equal(native.status, 2, name);
        const result = core.applyPatches(original, [{ name: patchFile, bytes }], false, false, originalFile);
        // zembrit adds what it did not do.
        assert.equal(`${result.error.english}; nothing was written`, native.message, name);
    }
});

test("a table is imported as zembrit imports it, and a bad one refused in its words", () => {
    const rom = Rom();
    const romFile = Put("table-rom.nes", rom);
    const stats = Value(core.judgeRom(rom, romFile)).stats;
    const good = "team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\nJudo Fighter,4,1,2,3,4,5,6,7,8\n";
    const bad = "team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\nWrestler,1,1,100,3,4,5,6,7,8\nWrestler,9,1,1,1,1,1,1,1,1\n";
    const goodFile = Put("good.csv", good);
    const outFile = path.join(folder, "imported.nes");
    const native = Zembrit("import", romFile, goodFile, "-o", outFile, "--force", "--no-backup");
    assert.equal(native.status, 0, native.message);
    const imported = Value(core.importTable(Buffer.from(good), goodFile, stats, stats));
    const expected = Value(core.judgeRom(fs.readFileSync(outFile), outFile)).stats;
    assert.deepEqual(imported.stats, expected);
    assert.equal(imported.changed, 1);

    const badFile = Put("bad.csv", bad);
    const refused = Zembrit("import", romFile, badFile, "-o", outFile, "--force", "--no-backup");
    assert.equal(refused.status, 2);
    assert.equal(core.importTable(Buffer.from(bad), badFile, stats, stats).error.english, refused.message);
});

test("a document saves exactly the team's records, and sees another program's change", () => {
    const rom = Rom();
    const document = new core.Document();
    const area = core.judgedArea();
    assert.equal(Value(document.open(rom.subarray(0, 16), rom.subarray(area.start, area.end), rom.length, "game.nes", false)).opened, true);
    assert.deepEqual(Value(document.takeFileAsItIsNow(rom)), []);
    Value(document.typeIntoField(8, "300"));  // Wrestler 2's HP
    Value(document.leaveField());
    Value(document.typeIntoField(40, "$10"));  // Street Fighter 2's HP, in hexadecimal
    assert.deepEqual(Value(document.unsavedTeams()), [0, 1]);
    const writes = Value(document.recordWrites(0));
    assert.deepEqual(writes.map((w) => w.offset), StatOffsets.slice(0, 4));
    assert.equal(writes[1].bytes[0], 255, "300 in HP is clamped to 255, not wrapped");

    const changed = new Uint8Array(rom);
    changed[StatOffsets[1] + 3] ^= 1;  // another program changes Wrestler 2's Throw
    assert.deepEqual(Value(document.takeFileAsItIsNow(changed)), [0]);
    assert.deepEqual(Value(document.save(0, false)).changedOutside, [0], "nothing written without asking");
    assert.deepEqual(Value(document.save(0, true)).changedOutside, []);
    const saved = Value(document.fileBytes());
    const expected = new Uint8Array(changed);
    writes.forEach((w) => expected.set(w.bytes, w.offset));
    assert.deepEqual(Buffer.from(saved), Buffer.from(expected), "exactly the team's records changed");
    assert.deepEqual(Value(document.unsavedTeams()), [1]);

    const cut = changed.subarray(0, changed.length - 1);
    assert.equal(document.takeFileAsItIsNow(cut).error.kind, "RomReplaced");
    document.delete();
});

// The page writes a save through the browser's file handle and waits for
// it: an Undo or a value typed meanwhile stays unsaved, and a write that
// failed leaves the team unsaved with no false alarm at the next save.
test("a save the page writes counts what it wrote, not what was edited meanwhile", () => {
    const rom = Rom();
    const document = new core.Document();
    const area = core.judgedArea();
    Value(document.open(rom.subarray(0, 16), rom.subarray(area.start, area.end), rom.length, "game.nes", false));
    Value(document.takeFileAsItIsNow(rom));
    Value(document.typeIntoField(0, "22"));
    const plan = Value(document.planSave(0, false));
    assert.equal(plan.writes, true);
    assert.equal(plan.offset, StatOffsets[0]);
    assert.equal(plan.bytes[0], 22);
    assert.equal(document.planSave(0, false).error.english, "a planned save is still being written");
    Value(document.undo());
    Value(document.plannedSaveWritten());
    assert.deepEqual(Value(document.unsavedTeams()), [0], "the Undo made during the write is unsaved");
    assert.equal(Value(document.fileBytes())[StatOffsets[0]], 22, "the copy holds what the file holds");

    const written = new Uint8Array(rom);
    written.set(plan.bytes, plan.offset);
    Value(document.takeFileAsItIsNow(written));
    const failed = Value(document.planSave(0, false));
    assert.deepEqual(failed.changedOutside, []);
    Value(document.plannedSaveFailed(true));
    assert.deepEqual(Value(document.unsavedTeams()), [0]);
    assert.deepEqual(Value(document.planSave(0, false)).changedOutside, [], "either state is the document's own");
    Value(document.plannedSaveWritten());
    assert.deepEqual(Value(document.unsavedTeams()), []);
    document.delete();
});

test("hostile amounts and names reach the core as they are and are refused or made safe there", () => {
    const rom = Rom();
    const area = core.judgedArea();
    const longName = "\u3042".repeat(100) + ".nes";
    const document = new core.Document();
    Value(document.open(rom.subarray(0, 16), rom.subarray(area.start, area.end), rom.length, longName, false));
    Value(document.takeFileAsItIsNow(rom));
    const adjustment = (operation, amount) => ({ stat: null, scope: "all", team: 0, member: 0, operation, amount });
    for (const [operation, amount, accepted] of [["add", "3000000000", false], ["add", "-3000000000", false], ["add", "1e400", false],
        ["add", "", false], ["add", "12.5", false], ["set", "256", false], ["scale", "1001", false], ["add", "255", true], ["scale", "0", true]]) {
        const result = document.adjustStats(adjustment(operation, amount), "Adjust Stats", false);
        assert.equal(result.error === undefined, accepted, `${operation} ${amount}`);
        if (!accepted) assert.equal(result.error.kind, "AdjustmentError");
    }
    assert.equal(document.adjustStats(adjustment("add", "3000000000"), "", false).error.english,
        "The amount must be a whole number from -255 to 255");
    assert.deepEqual(core.tables().adjust.scale, { minimum: 0, maximum: 1000, start: 100 });
    // A backup's name keeps whole letters and the extension.
    const plan = Value(document.planBackup([], 1767225600, 20));
    assert.match(plan.name, /^(\u3042)+-[0-9a-f]{8}-20260101T000000Z\.nes$/);
    assert.ok(Buffer.byteLength(plan.name) < 260);
    assert.ok(!plan.name.includes("\ufffd"));
    document.delete();
});

test("backups are named and pruned by the core's rule", () => {
    const rom = Rom();
    const area = core.judgedArea();
    const document = new core.Document();
    Value(document.open(rom.subarray(0, 16), rom.subarray(area.start, area.end), rom.length, "game.nes", false));
    const first = Value(document.planBackup([], 1767225600, 2)).name;
    const second = Value(document.planBackup([first], 1767225600, 2)).name;
    assert.equal(second, first.replace(".nes", "-2.nes"), "numbered within its second");
    const third = Value(document.planBackup([first, second, "other-00000000-20260101T000000Z.nes"], 1767225601, 2));
    assert.deepEqual(third.prune, [first], "the oldest of this ROM, never another ROM's");
    document.delete();
});

// A message tree's English, as the page builds its text without a catalogue.
function English(message) {
    if ("t" in message) return message.t;
    if ("q" in message) return message.q.map(English).join("");
    return message.s.replace(/%([1-9])/g, (whole, d) => (Number(d) <= message.v.length ? English(message.v[Number(d) - 1]) : whole));
}

// The randomizer's golden table, the one the native tests and the Windows
// build under Wine check: the same bytes from clang with libc++.
test("every seed of the golden table gives its roster, byte for byte", () => {
    const golden = JSON.parse(fs.readFileSync(path.join(__dirname, "../../tests/roster/randomizer_golden.json"), "utf8"));
    const hex = (text) => Uint8Array.from(text.match(/../g).map((pair) => parseInt(pair, 16)));
    assert.ok(golden.cases.length > 0);
    for (const each of golden.cases) {
        const result = Value(core.randomizeStats(hex(golden.records[each.records]), each.seed, each.options));
        assert.deepEqual([...result.stats], [...hex(each.expected)], each.name);
        if (each.teamGap !== undefined) assert.equal(result.teamGap, each.teamGap, each.name);
    }
});
