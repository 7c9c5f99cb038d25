// The README's pictures of the web page, from the demo ROM, in the given
// colour scheme and language: the form with one stat edited so that its
// mark shows ("form"), the Apply Patches preview of two patches made by
// zembrit patch ("patches"), or the roster overview with its chart
// ("overview"). Needs the page built (bash tools/build-web.sh) and the
// ordinary build's tools (build/).
// Usage: node tools/web-screenshot.mjs [OUT.png] [light|dark] [LANGUAGE CODE] [form|patches|overview]
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { LaunchChromium, ServeFolder } from "../web/tools/local_browser.mjs";

const project = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const out = path.resolve(process.argv[2] ?? path.join(project, "docs/web-page.png"));
const scheme = process.argv[3] ?? "light";
const language = process.argv[4] ?? "en";
const scene = process.argv[5] ?? "form";

const work = fs.mkdtempSync(path.join(os.tmpdir(), "zembrit-web-shot-"));
const demo = path.join(work, "demo.nes");
execFileSync(path.join(project, "build/tools/make_demo_rom"), [demo]);
const server = await ServeFolder(path.join(project, "build-web"));
try {
    const address = server.address;
    const browser = await LaunchChromium();
    const page = await browser.newPage({ viewport: { width: 860, height: scene === "form" ? 560 : 900 }, colorScheme: scheme, deviceScaleFactor: 1 });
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
        await page.locator("#apply-dialog").screenshot({ path: out });
    } else if (scene === "overview") {
        await page.click("#OverviewButton");
        await page.waitForSelector("#overview-section:not([hidden])");
        await page.locator("#overview-section").screenshot({ path: out });
    } else {
        await page.screenshot({ path: out, fullPage: true });
    }
    await browser.close();
    console.log(`wrote ${out}`);
} finally {
    server.stop();
    fs.rmSync(work, { recursive: true, force: true });
}
