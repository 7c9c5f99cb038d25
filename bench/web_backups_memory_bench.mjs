// The memory of a fresh tab of the page with many large backups kept: the
// renderer's resident and peak memory (VmRSS, VmHWM) once the page is ready
// and its list of backups shown, in a browser profile holding COPIES copies
// of a SIZE MiB ROM. Each page given (a built site folder, such as
// build-web/, or one built from an older commit to compare with) gets a
// profile of its own, seeded once in the way that page keeps its backups;
// then the pages are opened in turn, each round in the other order, and the
// medians are reported. A benchmark: nothing here is asserted.
// Usage, after tools/build-web.sh:
//   node bench/web_backups_memory_bench.mjs [--copies N] [--size MiB] [--rounds N] SITE...
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { ServeFolder } from "../web/tools/local_browser.mjs";

const project = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const { chromium } = createRequire(path.join(project, "web/package.json"))("playwright");

function Option(name, fallback) {
    const at = process.argv.indexOf(`--${name}`);
    return at < 0 ? fallback : Number(process.argv[at + 1]);
}
const copies = Option("copies", 20);
const size = Option("size", 64) * 1024 * 1024;
const rounds = Option("rounds", 5);
const sites = process.argv.slice(2).filter((argument, i, all) => !argument.startsWith("--") && !all[i - 1]?.startsWith("--"));
if (sites.length === 0) sites.push(path.join(project, "build-web"));
const executablePath = execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
const Arguments = ["--disable-background-networking", "--disable-component-update", "--no-first-run", "--disable-gpu"];

function Median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

// How a page keeps its backups: in records and copies apart (this page), or
// every copy in emscripten's IDBFS (the page before it).
function KeepsRecords(site) {
    return fs.readFileSync(path.join(site, "main.js"), "utf8").includes("zembrit-editor-backups");
}

// The copies put straight into the profile's storage, each one of its own
// bytes, in the form the page reads them.
async function Seed(page, records) {
    for (let i = 0; i < copies; ++i) {
        await page.evaluate(async ({ i, size, records }) => {
            const bytes = new Uint8Array(size);
            let state = 0x9e3779b9 ^ i;
            for (let at = 0; at < size; at += 4) {
                state ^= state << 13; state ^= state >>> 17; state ^= state << 5;
                bytes[at] = state; bytes[at + 1] = state >>> 8; bytes[at + 2] = state >>> 16; bytes[at + 3] = state >>> 24;
            }
            const name = `rom${i}-3c7d2a11-20261201T10${String(i).padStart(2, "0")}00Z.nes`;
            const open = (database, version, upgrade) => new Promise((resolve, reject) => {
                const request = indexedDB.open(database, version);
                request.onupgradeneeded = () => upgrade(request.result);
                request.onsuccess = () => resolve(request.result);
                request.onerror = () => reject(request.error);
            });
            const done = (transaction) => new Promise((resolve, reject) => {
                transaction.oncomplete = resolve;
                transaction.onerror = () => reject(transaction.error);
            });
            if (records) {
                const db = await open("zembrit-editor-backups", 1, (db) => ["records", "copies", "settings"].forEach((s) => db.createObjectStore(s)));
                const transaction = db.transaction(["records", "copies", "settings"], "readwrite");
                transaction.objectStore("copies").put(new Blob([bytes]), name);
                transaction.objectStore("records").put({ name, rom: `rom${i}.nes`, time: Date.now(), size, crc32: "00000000" }, name);
                transaction.objectStore("settings").put(true, "moved-from-the-old-store");
                await done(transaction);
                db.close();
            } else {
                const db = await open("/backups", 21, (db) => db.createObjectStore("FILE_DATA").createIndex("timestamp", "timestamp", { unique: false }));
                const transaction = db.transaction("FILE_DATA", "readwrite");
                transaction.objectStore("FILE_DATA").put({ timestamp: new Date(), mode: 16877 }, "/backups");
                transaction.objectStore("FILE_DATA").put({ timestamp: new Date(), mode: 33188, contents: bytes }, `/backups/${name}`);
                await done(transaction);
                db.close();
            }
        }, { i, size, records });
    }
}

// The renderers' memory in kB, summed: [resident, peak].
function RendererMemory(profile) {
    const lines = execFileSync("ps", ["-eo", "pid=,args="], { encoding: "utf8" }).split("\n");
    let resident = 0;
    let peak = 0;
    for (const line of lines) {
        if (!line.includes("--type=renderer") || !line.includes(profile)) continue;
        const pid = line.trim().split(/\s+/)[0];
        let status;
        try {
            status = fs.readFileSync(`/proc/${pid}/status`, "utf8");
        } catch {
            continue;
        }
        resident += Number(/VmRSS:\s+(\d+)/.exec(status)?.[1] ?? 0);
        peak += Number(/VmHWM:\s+(\d+)/.exec(status)?.[1] ?? 0);
    }
    return [resident, peak];
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), "zembrit-backups-bench-"));
const pages = [];
try {
    for (const [index, site] of sites.entries()) {
        const server = await ServeFolder(site);
        const profile = path.join(work, `profile-${index}`);
        const context = await chromium.launchPersistentContext(profile, { executablePath, args: Arguments });
        const page = context.pages()[0] ?? (await context.newPage());
        // An empty page of the same origin, so that the page itself reads nothing yet.
        await page.goto(new URL("manifest.webmanifest", server.address).href);
        await Seed(page, KeepsRecords(site));
        await context.close();
        pages.push({ site, server, profile, resident: [], peak: [], listed: [] });
        console.log(`${site}: ${copies} copies of ${size / 1024 / 1024} MiB kept`);
    }
    for (let round = 0; round < rounds; ++round) {
        const order = round % 2 === 0 ? pages : [...pages].reverse();
        for (const entry of order) {
            const context = await chromium.launchPersistentContext(entry.profile, { executablePath, args: Arguments });
            const page = context.pages()[0] ?? (await context.newPage());
            await page.goto(entry.server.address);
            await page.waitForSelector("body[data-ready=true]", { timeout: 600_000 });
            // Ready once the list shows the copies (the older page loads every copy first).
            await page.waitForFunction((copies) => document.querySelectorAll("#backups-list button").length >= copies, copies, { timeout: 600_000 });
            const [resident, peak] = RendererMemory(entry.profile);
            entry.resident.push(resident);
            entry.peak.push(peak);
            await context.close();
        }
    }
    const mb = (kb) => `${(kb / 1024).toFixed(0)} MiB`;
    for (const entry of pages) {
        console.log(`${entry.site}: a fresh tab with ${copies} × ${size / 1024 / 1024} MiB backups: renderer ${mb(Median(entry.resident))} resident, ${mb(Median(entry.peak))} at its peak (medians of ${rounds})`);
    }
} finally {
    for (const entry of pages) entry.server.stop();
    fs.rmSync(work, { recursive: true, force: true });
}
