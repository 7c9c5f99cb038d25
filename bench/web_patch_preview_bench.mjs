// Ten patches on a 4 MiB ROM, as IPS and as BPS, in the web page (headless
// Chromium, the page's own Apply Patches: from the files chosen to the
// preview drawn, and from Apply to the result opened and drawn) against the
// native zembrit on the same files (apply --dry-run, and apply -o: whole
// processes), round by round. It also gives the page's longest main-thread
// task from the files chosen to the result drawn and saved (downloaded),
// where one is over 50 ms (PerformanceObserver "longtask", which reports no
// shorter one). The page stacks in a worker, started when Apply Patches is
// chosen; the bench gives the chooser a second, as a person takes. The
// patches are those of bench/patch_stack_bench.sh: each changes 100 bytes
// in its own 400 KiB stretch and one fighter's HP.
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
const patches = { ips: [], bps: [] };
for (let i = 0; i < 10; ++i) {
    const edited = Buffer.from(rom);
    for (let j = 0; j < 100; ++j) edited[0x20000 + i * 400 * 1024 + j * 37] ^= 0x5a;
    edited[StatOffsets[i]] = 200 + i;
    const editedFile = path.join(work, `edited${i}.nes`);
    fs.writeFileSync(editedFile, edited);
    for (const format of ["ips", "bps"]) {
        const patchFile = path.join(work, `p${i}.${format}`);
        execFileSync(zembrit, ["patch", `--${format}`, romFile, editedFile, "-o", patchFile]);
        patches[format].push(patchFile);
    }
}

const Native = (args) => {
    const start = process.hrtime.bigint();
    const run = spawnSync(zembrit, args);
    if (run.status !== 0) throw new Error(`zembrit ${args[0]}: ${run.stderr}`);
    return Number(process.hrtime.bigint() - start) / 1e6;
};

const server = await ServeFolder(path.join(project, "build-web"));
const browser = await LaunchChromium();

// One round in the page: a fresh page, the ROM loaded, the patches chosen
// and previewed, then applied: {preview, apply, longest}.
async function InPage(files) {
    const context = await browser.newContext({ serviceWorkers: "block" });
    const page = await context.newPage();
    await page.addInitScript(() => {
        delete window.showOpenFilePicker;
        window.zembritLongTasks = [];
        new PerformanceObserver((list) => window.zembritLongTasks.push(...list.getEntries().map((e) => [e.startTime, e.duration])))
            .observe({ type: "longtask", buffered: true });
    });
    await page.goto(server.address);
    await page.waitForSelector("body[data-ready=true]");
    const chooser = page.waitForEvent("filechooser");
    await page.click("#LoadButton");
    await (await chooser).setFiles(romFile);
    await page.waitForFunction(() => !document.querySelector("#CreatePatchButton").disabled);
    await page.waitForFunction(() => performance.getEntriesByName("zembrit-rom-shown").length > 0);
    const patchChooser = page.waitForEvent("filechooser");
    await page.click("#ApplyPatchesButton");
    // A second at the chooser, as a person takes at least: the page starts
    // its stacking worker meanwhile.
    await page.waitForTimeout(1000);
    await (await patchChooser).setFiles(files);
    await page.waitForFunction(() => performance.getEntriesByName("zembrit-preview-shown").length > 0);
    const findings = await page.locator("#apply-findings").textContent();
    if (!findings.includes("looks like a ROM")) throw new Error(`the preview says: ${findings}`);
    await page.click("#apply-apply");
    await page.waitForFunction(() => performance.getEntriesByName("zembrit-applied").length > 0);
    // And saved: the result is no file here, so Save Current downloads it.
    const saved = page.waitForEvent("download");
    await page.click("#SaveButton");
    await saved;
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
    const times = await page.evaluate(() => {
        const at = (name) => performance.getEntriesByName(name)[0].startTime;
        const from = at("zembrit-patches-chosen");
        const until = performance.now();
        const longest = Math.max(0, ...window.zembritLongTasks.filter(([start, duration]) => start + duration > from && start < until)
            .map(([, duration]) => duration));
        return { preview: at("zembrit-preview-shown") - from, apply: at("zembrit-applied") - at("zembrit-apply-given"), longest };
    });
    await context.close();
    return times;
}

for (const format of ["ips", "bps"]) {
    const rounds = { preview: [], apply: [], longest: [], nativePreview: [], nativeApply: [] };
    for (let i = 0; i < runs; ++i) {
        const page = await InPage(patches[format]);
        rounds.preview.push(page.preview);
        rounds.apply.push(page.apply);
        rounds.longest.push(page.longest);
        rounds.nativePreview.push(Native(["apply", "--dry-run", ...patches[format], romFile]));
        rounds.nativeApply.push(Native(["apply", ...patches[format], romFile, "-o", path.join(work, "out.nes"), "--force", "--no-backup"]));
    }
    const m = (key) => Median(rounds[key]).toFixed(1);
    console.log(`10 ${format.toUpperCase()} patches on 4 MiB (medians of ${runs}): preview drawn ${m("preview")} ms in the page, ` +
        `zembrit apply --dry-run ${m("nativePreview")} ms; applied and drawn ${m("apply")} ms, zembrit apply -o ${m("nativeApply")} ms; ` +
        (Math.max(...rounds.longest) === 0
            // The long-task API reports only tasks over 50 ms.
            ? "no main-thread task over 50 ms in any round"
            : `the page's longest main-thread task ${m("longest")} ms (at most 50 asked; the most in any round ${Math.max(...rounds.longest).toFixed(1)} ms)`));
}
await browser.close();
server.stop();
fs.rmSync(work, { recursive: true, force: true });
