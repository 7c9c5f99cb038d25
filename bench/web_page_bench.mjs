// The web page's size and speed, in one run:
// - what a first visit transfers, watched: every response's bytes as they
//   came over the wire (gzipped where the server gzips, headers included),
//   the service worker's install among them, until the worker is ready;
//   and, from the files, the part the page needs before it shows anything;
// - from navigation to a ROM shown, against the same form with no
//   WebAssembly (bench/web/static_form.*), both served by the same server
//   and driven the same way in the same headless Chromium;
// - loading, judging and showing a ROM (file chosen to fields shown, inside
//   the page) against the native zembrit show on the same file (a whole
//   process, start-up included);
// - the same for a 4 MiB ROM against the 256 KiB one, to the frame that
//   shows it: the page's cost should not follow the file's size.
// Medians of RUNS runs each. Usage, after tools/build-web.sh:
//   node bench/web_page_bench.mjs [RUNS]
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";
import { LaunchChromium, ServeFolder } from "../web/tools/local_browser.mjs";

const project = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const require = createRequire(path.join(project, "web/package.json"));
const { Bytes, Rom } = require(path.join(project, "web/tests/synthetic_roms.cjs"));
const runs = Number(process.argv[2] ?? 15);
const site = path.join(project, "build-web");

function Median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

// The middle half of values, as "low–high ms".
function Spread(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const quarter = Math.floor(sorted.length / 4);
    return `${sorted[quarter].toFixed(2)}–${sorted[sorted.length - 1 - quarter].toFixed(2)} ms`;
}

function FilesBelow(folder) {
    return fs.readdirSync(folder, { withFileTypes: true }).flatMap((e) =>
        e.isDirectory() ? FilesBelow(path.join(folder, e.name)) : [path.join(folder, e.name)]);
}

// Sizes, gzipped as a server would send them. A first visit fetches what the
// service worker keeps at install (every file but the catalogues) and the
// catalogue of the reader's language, the largest counted.
const gzipped = (file) => zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
const all = FilesBelow(site);
const catalogues = all.filter((file) => file.includes(`${path.sep}i18n${path.sep}`));
const shell = all.filter((file) => !catalogues.includes(file)).reduce((sum, file) => sum + gzipped(file), 0);
const catalogue = Math.max(...catalogues.map(gzipped));
const shown = ["index.html", "style.css", "main.js", "zembrit_core.js", "zembrit_core.wasm", "manifest.webmanifest",
    "img/wrestlers/01.bmp", "img/wrestlers/02.bmp", "img/wrestlers/03.bmp", "img/wrestlers/04.bmp"];
const first = shown.reduce((sum, file) => sum + gzipped(path.join(site, file)), 0);
const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;
console.log(`the files, gzipped: ${kb(shell + catalogue)}: the page's ${kb(shell)}, the largest catalogue ${kb(catalogue)}`);
console.log(`  of which the page needs before it shows the form: ${kb(first)}; the core alone: ${kb(gzipped(path.join(site, "zembrit_core.wasm")))} wasm + ${kb(gzipped(path.join(site, "zembrit_core.js")))} script`);

// Both pages in one folder, served the same way.
const work = fs.mkdtempSync(path.join(os.tmpdir(), "zembrit-web-bench-"));
fs.cpSync(site, work, { recursive: true });
fs.copyFileSync(path.join(project, "bench/web/static_form.html"), path.join(work, "static_form.html"));
fs.copyFileSync(path.join(project, "bench/web/static_form.js"), path.join(work, "static_form.js"));
const romFile = path.join(work, "bench.nes");
fs.writeFileSync(romFile, Rom());
// The same records in a 4 MiB image, its header saying so.
const largeRomFile = path.join(work, "large.nes");
{
    const small = Rom();
    const large = Buffer.alloc(16 + 4 * 1024 * 1024);
    large.set(small, 0);
    large.set(Bytes(large.length - small.length, 5), small.length);
    large[4] = 128;
    large[5] = 256 - 1;
    fs.writeFileSync(largeRomFile, large);
}
const server = await ServeFolder(work);
const address = server.address;

const browser = await LaunchChromium();

// A first visit, watched: the responses of the page and of its service
// worker, until the worker controls the page and has kept every file.
{
    const context = await browser.newContext();
    const responses = [];
    context.on("response", (response) => responses.push(response));
    const visit = await context.newPage();
    await visit.goto(`${address}index.html`);
    await visit.waitForSelector("body[data-ready=true]");
    await visit.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
            await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }));
        }
    });
    await visit.waitForTimeout(500);
    let bytes = 0;
    const statuses = new Map();
    for (const response of responses) {
        const sizes = await response.request().sizes();
        bytes += sizes.responseBodySize + sizes.responseHeadersSize;
        statuses.set(response.status(), (statuses.get(response.status()) ?? 0) + 1);
    }
    const counted = [...statuses].map(([status, n]) => `${n} × ${status}`).join(", ");
    console.log(`first visit, transferred: ${kb(bytes)} in ${responses.length} responses (${counted}) (at most 250 KB asked)`);
    await context.close();
}

// Navigation start to the last field showing the ROM's value, and the span
// from the file chosen to the fields shown, in a fresh context each run.
async function Measure(url, rom = romFile) {
    const context = await browser.newContext({ serviceWorkers: "block" });
    const page = await context.newPage();
    await page.addInitScript(() => { delete window.showOpenFilePicker; });
    await page.goto(url);
    await page.waitForSelector("body[data-ready=true]");
    const chooser = page.waitForEvent("filechooser");
    await page.click("#LoadButton");
    await (await chooser).setFiles(rom);
    await page.waitForFunction(() => performance.getEntriesByName("zembrit-rom-shown").length > 0);
    const times = await page.evaluate(() => {
        const shown = performance.getEntriesByName("zembrit-rom-shown")[0].startTime;
        const chosen = performance.getEntriesByName("zembrit-rom-chosen")[0].startTime;
        const ready = performance.getEntriesByName("zembrit-ready")[0].startTime;
        return { load: shown - chosen, ready };
    });
    await context.close();
    return times;
}

// The page's time to be ready for a file (its script and the core loaded,
// the form drawn) plus its time from file to fields.
const page = [];
const form = [];
const large = [];
for (let i = 0; i < runs; ++i) {
    page.push(await Measure(`${address}index.html`));
    form.push(await Measure(`${address}static_form.html`));
    large.push(await Measure(`${address}index.html`, largeRomFile));
}
await browser.close();
server.stop();

const zembrit = path.join(project, "build/zembrit");
const native = [];
for (let i = 0; i < runs; ++i) {
    const start = process.hrtime.bigint();
    const shownRun = spawnSync(zembrit, ["show", romFile]);
    if (shownRun.status !== 0) throw new Error("zembrit show failed");
    native.push(Number(process.hrtime.bigint() - start) / 1e6);
}
fs.rmSync(work, { recursive: true, force: true });

// Ready for a file: navigation to the form drawn, the core loaded; then the
// time from the file chosen to its fields shown. The test's own steps in
// between (clicking, the chooser) are left out, the same for both pages.
const readyOf = (t) => t.ready;
const pageReady = Median(page.map(readyOf));
const formReady = Median(form.map(readyOf));
const pageTotal = Median(page.map((t) => readyOf(t) + t.load));
const formTotal = Median(form.map((t) => readyOf(t) + t.load));
const pageLoad = Median(page.map((t) => t.load));
const formLoad = Median(form.map((t) => t.load));
const nativeShow = Median(native);
console.log(`navigation to a ROM shown (less the test's own steps at the chooser): page ${pageTotal.toFixed(1)} ms, static form ${formTotal.toFixed(1)} ms: ${(pageTotal / formTotal).toFixed(2)}x (at most 2x asked)`);
console.log(`  of which ready for a file: page ${pageReady.toFixed(1)} ms, static form ${formReady.toFixed(1)} ms`);
console.log(`loading, judging and showing a ROM in the page, to the frame that shows it: ${pageLoad.toFixed(2)} ms; the browser's floor, the static form reading the file and filling its fields: ${formLoad.toFixed(2)} ms: ${(pageLoad / formLoad).toFixed(2)}x`);
console.log(`  (the frame itself takes most of both; zembrit show, a whole process with no frame to wait for: ${nativeShow.toFixed(2)} ms)`);
const largeLoad = Median(large.map((t) => t.load));
console.log(`a 4 MiB ROM chosen to its frame: ${largeLoad.toFixed(2)} ms, against ${pageLoad.toFixed(2)} ms for 256 KiB: ${(largeLoad / pageLoad).toFixed(2)}x (at most 1.5x asked)`);
console.log(`  (n = ${runs} each, interleaved; the middle half of the 256 KiB times: ${Spread(page.map((t) => t.load))})`);
