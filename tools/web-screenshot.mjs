// The README's pictures of the web page, from the demo ROM, in the given
// colour scheme and language: the form with one stat edited so that its
// mark shows ("form"), the Apply Patches preview of two patches made by
// zembrit patch ("patches"), or the roster overview with its chart
// ("overview"), ROM Information ("rominfo"), or Randomize Stats ("randomize"); on a desktop, a phone (Playwright's Pixel 7: 412 CSS pixels
// wide, touch) or a desktop at 200 % zoom. Needs the page built (bash
// tools/build-web.sh) and the ordinary build's tools (build/).
// Usage: node tools/web-screenshot.mjs [OUT.png] [light|dark] [LANGUAGE CODE] [form|patches|overview|rominfo|randomize] [desktop|phone|narrow|zoom]
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { Devices, LaunchChromium, ServeFolder } from "../web/tools/local_browser.mjs";

const project = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const out = path.resolve(process.argv[2] ?? path.join(project, "docs/web-page.png"));
const scheme = process.argv[3] ?? "light";
const language = process.argv[4] ?? "en";
const scene = process.argv[5] ?? "form";
const device = process.argv[6] ?? "desktop";

const work = fs.mkdtempSync(path.join(os.tmpdir(), "zembrit-web-shot-"));
const demo = path.join(work, "demo.nes");
execFileSync(path.join(project, "build/tools/make_demo_rom"), [demo]);
const server = await ServeFolder(path.join(project, "build-web"));
try {
    const address = server.address;
    const browser = await LaunchChromium();
    const desktop = { viewport: { width: 860, height: scene === "form" ? 560 : 900 }, deviceScaleFactor: 1 };
    const shapes = {
        desktop,
        phone: Devices["Pixel 7"],
        // The narrowest phone the page is made for.
        narrow: { ...Devices["Pixel 7"], viewport: { width: 320, height: 640 } },
        // A 1280 by 800 desktop at 200 %: half as many CSS pixels, each drawn twice.
        zoom: { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 },
    };
    const page = await browser.newPage({ ...shapes[device], colorScheme: scheme });
    // The chooser's way in, the same in every browser.
    await page.addInitScript(() => { delete window.showOpenFilePicker; });
    await page.goto(address);
    await page.waitForSelector("body[data-ready=true]");
    await page.selectOption("#language", language);
    const chooser = page.waitForEvent("filechooser");
    await page.click("#LoadButton");
    await (await chooser).setFiles(demo);
    await page.waitForFunction(() => !document.querySelector("#StatsEdit1").disabled);
    // The patches apply to the ROM as shown: the demo's own values there.
    if (scene !== "patches") {
        await page.fill("#StatsEdit1", "250");
        await page.press("#StatsEdit1", "Tab");
        await page.evaluate(() => document.activeElement.blur());
    }
    fs.mkdirSync(path.dirname(out), { recursive: true });
    if (scene === "patches") {
        // Two patches of the demo ROM: one for the wrestlers, one for a judoka.
        const rom = fs.readFileSync(demo);
        const patches = [["stronger-wrestlers.ips", [[0x10af9, 240], [0x10b0a, 60]]], ["faster-judoka.ips", [[0x10bee, 11]]]];
        const files = patches.map(([name, edits]) => {
            const edited = Buffer.from(rom);
            for (const [offset, value] of edits) edited[offset] = value;
            fs.writeFileSync(path.join(work, `${name}.nes`), edited);
            execFileSync(path.join(project, "build/zembrit"), ["patch", "--ips", demo, path.join(work, `${name}.nes`), "-o", path.join(work, name)]);
            return path.join(work, name);
        });
        const patchChooser = page.waitForEvent("filechooser");
        await page.click("#ApplyPatchesButton");
        await (await patchChooser).setFiles(files);
        await page.waitForSelector("#apply-dialog[open]");
        if (device === "desktop") await page.locator("#apply-dialog").screenshot({ path: out });
        else await page.screenshot({ path: out });
    } else if (scene === "randomize") {
        await page.click("#RandomizeStatsButton");
        await page.waitForSelector("#randomize-dialog[open]");
        await page.fill("#randomize-seed", "4417");
        await page.fill("#randomize-options", "mode=balance;bounds=HP:80-200;tolerance=10");
        await page.waitForFunction(() => document.getElementById("randomize-preview").textContent.includes("\n"));
        if (device === "desktop") await page.locator("#randomize-dialog").screenshot({ path: out });
        else await page.screenshot({ path: out });
    } else if (scene === "rominfo") {
        await page.click("#RomInfoButton");
        await page.waitForSelector("#rom-info-dialog[open]");
        if (device === "desktop") await page.locator("#rom-info-dialog").screenshot({ path: out });
        else await page.screenshot({ path: out });
    } else if (scene === "overview") {
        await page.click("#OverviewButton");
        await page.waitForSelector("#overview-section:not([hidden])");
        await page.locator("#overview-section").screenshot({ path: out });
    } else {
        // A phone shows what fits its screen: the form, as a person sees it first.
        await page.screenshot({ path: out, fullPage: device === "desktop" });
    }
    await browser.close();
    console.log(`wrote ${out}`);
} finally {
    server.stop();
    fs.rmSync(work, { recursive: true, force: true });
}
