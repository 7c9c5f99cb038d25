// A preview of ten patches on a 4 MiB ROM: in the web page (headless
// Chromium, the page's own Apply Patches from the files chosen: reading the
// ten files, taking the ROM as edited as the base, stacking them in the core
// and showing the preview) against the native zembrit apply --dry-run on the same files (a
// whole process: reading the ROM and the patches, stacking, printing), in
// the same run. The patches are those of bench/patch_stack_bench.sh: each
// changes 100 bytes in its own 400 KiB stretch and one fighter's HP.
// Usage, after tools/build-web.sh: node bench/web_patch_preview_bench.mjs [RUNS]
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { LaunchChromium, ServeFolder } from "../web/tools/local_browser.mjs";

const project = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const require = createRequire(path.join(project, "web/package.json"));
const { Bytes, Rom, StatOffsets } = require(path.join(project, "web/tests/synthetic_roms.cjs"));
const runs = Number(process.argv[2] ?? 11);
const zembrit = path.join(project, "build/zembrit");

const Median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const work = fs.mkdtempSync(path.join(os.tmpdir(), "zembrit-preview-bench-"));
const small = Rom();
const rom = Buffer.alloc(16 + 4 * 1024 * 1024);
rom.set(small, 0);
rom.set(Bytes(rom.length - small.length, 5), small.length);
rom[4] = 128;  // 2 MiB of program data in the header: the records lie in it
rom[5] = 256 - 1;
const romFile = path.join(work, "rom.nes");
fs.writeFileSync(romFile, rom);
const patches = [];
for (let i = 0; i < 10; ++i) {
    const edited = Buffer.from(rom);
    for (let j = 0; j < 100; ++j) edited[0x20000 + i * 400 * 1024 + j * 37] ^= 0x5a;
    edited[StatOffsets[i]] = 200 + i;
    const editedFile = path.join(work, `edited${i}.nes`);
    fs.writeFileSync(editedFile, edited);
    const patchFile = path.join(work, `p${i}.ips`);
    execFileSync(zembrit, ["patch", "--ips", romFile, editedFile, "-o", patchFile]);
    patches.push(patchFile);
}

const native = [];
for (let i = 0; i < runs; ++i) {
    const start = process.hrtime.bigint();
    const run = spawnSync(zembrit, ["apply", "--dry-run", ...patches, romFile]);
    if (run.status !== 0) throw new Error(`zembrit apply --dry-run: ${run.stderr}`);
    native.push(Number(process.hrtime.bigint() - start) / 1e6);
}

const server = await ServeFolder(path.join(project, "build-web"));
const address = server.address;
const browser = await LaunchChromium();
const page = await browser.newPage();
await page.addInitScript(() => { delete window.showOpenFilePicker; });
await page.goto(address);
await page.waitForSelector("body[data-ready=true]");
const chooser = page.waitForEvent("filechooser");
await page.click("#LoadButton");
await (await chooser).setFiles(romFile);
await page.waitForFunction(() => !document.querySelector("#CreatePatchButton").disabled);
await page.waitForTimeout(500);
const inPage = [];
for (let i = 0; i < runs; ++i) {
    await page.evaluate(() => performance.clearMarks());
    const patchChooser = page.waitForEvent("filechooser");
    await page.click("#ApplyPatchesButton");
    await (await patchChooser).setFiles(patches);
    await page.waitForFunction(() => performance.getEntriesByName("zembrit-preview-shown").length > 0);
    const took = await page.evaluate(() => {
        const at = (name) => performance.getEntriesByName(name)[0].startTime;
        return at("zembrit-preview-shown") - at("zembrit-patches-chosen");
    });
    const findings = await page.locator("#apply-findings").textContent();
    if (!findings.includes("looks like a ROM")) throw new Error(`the preview says: ${findings}`);
    inPage.push(took);
    await page.click("#apply-cancel");
}
await browser.close();
server.stop();
fs.rmSync(work, { recursive: true, force: true });

const pageTime = Median(inPage);
const nativeTime = Median(native);
console.log(`preview of 10 patches on a 4 MiB ROM: page ${pageTime.toFixed(1)} ms, zembrit apply --dry-run ${nativeTime.toFixed(1)} ms: ${(pageTime / nativeTime).toFixed(2)}x (medians of ${runs})`);
