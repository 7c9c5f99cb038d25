// The page's main paths in Firefox ESR or WebKitGTK (ZEMBRIT_ENGINE), as in
// Chromium: load, the kept value, edit and save by download, undo and redo,
// two patches stacked, the overview's Enter, a shared link opened afresh,
// German, offline (Firefox, whose service worker the driver lets run) and
// axe. The bytes are held against the native zembrit's.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { LaunchEngine, ServePage } from "./engine_page.mjs";

const require = createRequire(import.meta.url);
const { Rom, StatOffsets, Stats } = require("../synthetic_roms.cjs");

const engine = process.env.ZEMBRIT_ENGINE ?? "firefox";
const site = path.resolve(process.env.ZEMBRIT_WEB_SITE ?? "../build-web");
const zembrit = process.env.ZEMBRIT ?? path.resolve("../build/zembrit");
const folder = fs.mkdtempSync(path.join(os.tmpdir(), `zembrit-${engine}-`));
const File = (name) => path.join(folder, name);

function Zembrit(...args) {
    const run = spawnSync(zembrit, args, { env: { ...process.env, HOME: folder, XDG_DATA_HOME: folder } });
    assert.equal(run.status, 0, run.stderr.toString());
    return run.stdout.toString();
}

let server;
let page;

before(async () => {
    server = await ServePage(site);
    page = await LaunchEngine(engine);
});

after(async () => {
    await page?.Close();
    await server?.stop();
    fs.rmSync(folder, { recursive: true, force: true });
});

async function Load(bytes, name = "game.nes", button = "Load Rom") {
    fs.writeFileSync(File(name), bytes);
    await page.ChooseFiles(button, "rom-input", [File(name)]);
    await page.WaitText("rom-name", name);
}

const Hp = "Wrestler, member 1, HP";

test(`${engine}: load shows the ROM's values, a value beyond its column kept and marked`, async () => {
    const stats = Stats(2);
    stats[8 + 5] = 20;  // Wrestler 2's Speed, beyond 0 to 11
    await page.Open(server.address);
    await Load(Rom({ stats }));
    await page.WaitValue(Hp, String(stats[0]));
    await page.WaitValue("Wrestler, member 2, Speed", "11");
    assert.match(await page.Attribute("Wrestler, member 2, Speed", "title"), /The file holds 20; it is kept unless you change this field/);
});

test(`${engine}: an edit saved by download is exactly the edit, and undo and redo take it back and forth`, async () => {
    const stats = Stats(3);
    stats[8 + 5] = 20;
    const rom = Rom({ stats });
    await page.Open(server.address);
    await Load(rom);
    await page.Fill(Hp, "300");
    await page.WaitValue(Hp, "255");
    await page.Click("Save Current");
    const saved = await page.Download();
    assert.equal(saved.name, "game.nes");
    const expected = Buffer.from(rom);
    expected[StatOffsets[0]] = 255;
    assert.ok(saved.bytes.equals(expected), "only the edited byte changed, the kept Speed of 20 stays");

    await page.Press("Control+z");
    await page.WaitValue(Hp, String(stats[0]));
    await page.WaitText("status", "Undone: HP of Wrestler 1.");
    await page.Press("Control+y");
    await page.WaitValue(Hp, "255");
    await page.Click("Undo");
    await page.WaitValue(Hp, String(stats[0]));
});

test(`${engine}: two patches stacked give zembrit apply's bytes`, async () => {
    const base = Rom();
    fs.writeFileSync(File("base.nes"), base);
    for (const [name, offset, value] of [["hp.ips", StatOffsets[0], 200], ["day.bps", StatOffsets[15] + 7, 9]]) {
        const edited = Buffer.from(base);
        edited[offset] = value;
        fs.writeFileSync(File(`${name}.nes`), edited);
        Zembrit("patch", name.endsWith(".ips") ? "--ips" : "--bps", File("base.nes"), File(`${name}.nes`), "-o", File(name), "--force");
    }
    await page.Open(server.address);
    await Load(base, "base.nes");
    await page.ChooseFiles("Apply Patches", "patch-input", [File("hp.ips"), File("day.bps")]);
    await page.WaitText("apply-stack-label", "What Apply writes, all patches together:");
    await page.Click("Apply");
    const result = await page.Download();
    assert.equal(result.name, "base (patched).nes");
    Zembrit("apply", File("hp.ips"), File("day.bps"), File("base.nes"), "-o", File("zembrit.nes"), "--force", "--no-backup");
    assert.ok(result.bytes.equals(fs.readFileSync(File("zembrit.nes"))));
    await page.WaitValue(Hp, "200");
});

test(`${engine}: the overview commits a value with Enter`, async () => {
    await page.Open(server.address);
    await Load(Rom({ stats: Stats(4) }));
    await page.Click("Roster Overview");
    await page.SelectText(await page.IdOf("input", "Punch of Wrestler 2"));
    await page.Type("12");
    await page.Press("Enter");
    await page.WaitValue("Wrestler, member 2, Punch", "12");
});

test(`${engine}: a shared link opened afresh gives its changes to the same ROM`, async () => {
    const stats = Stats(5);
    const rom = Rom({ stats });
    await page.Open(server.address);
    await Load(rom);
    await page.Fill(Hp, "7");
    await page.Click("Share as Link");
    const link = await page.Evaluate(() => document.getElementById("share-link").value);
    assert.match(link, /#zembrit1\.262160\./);
    await page.NewPage(link);
    await page.WaitText("status", /^Stat changes in this link: 1, for a ROM of 262160 bytes/);
    await Load(rom, "copy.nes");
    await page.WaitText("status", "Stat changes applied from the link: 1. They are marked, and nothing is saved until you save.");
    await page.WaitValue(Hp, "7");
    assert.equal(await page.Attribute(Hp, "title"), `original ${stats[0]}`);
});

test(`${engine}: German, and axe finds nothing serious in the form`, async () => {
    await page.Open(server.address);
    await page.Select("Language", "Deutsch");
    await Load(Rom(), "game.nes", "ROM laden");
    await page.WaitValue("Wrestler, Mitglied 1, LP", String(Stats()[0]));
    assert.deepEqual(await page.Axe("main"), []);
    await page.Select("Sprache", "English");
    await page.Find("button", "Load Rom", "button");
});

if (engine === "firefox") {
    test("firefox: loaded once, the page opens and edits a ROM with its server gone, in the language it was used in", async () => {
        await page.Open(server.address);
        await page.Evaluate(() => navigator.serviceWorker.ready.then(() => true));
        // Once the worker holds the page, what it fetches is kept.
        await page.Open(server.address);
        await page.Evaluate(() => navigator.serviceWorker.controller !== null);
        await page.Select("Language", "Deutsch");
        await page.Find("button", "Team speichern", "button");
        const address = server.address;
        await server.stop();
        server = null;
        await page.Open(address);
        await page.Find("button", "Team speichern", "button");
        await Load(Rom(), "game.nes", "ROM laden");
        await page.Fill("Wrestler, Mitglied 1, LP", "42");
        await page.WaitValue("Wrestler, Mitglied 1, LP", "42");
    });
}
