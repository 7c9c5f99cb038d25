// Create Patch and Apply Patches, held against the patches and results of
// the native zembrit.
import { expect, type Page, test } from "@playwright/test";
import fs from "node:fs";
import { Field, LoadRom, OpenPage, Rom, StatOffsets } from "./page_fixture";
import { MakePatch, Zembrit } from "./zembrit_runner";

async function ChoosePatches(page: Page, files: string[]): Promise<void> {
    const chooser = page.waitForEvent("filechooser");
    await page.getByRole("button", { name: "Apply Patches" }).click();
    await (await chooser).setFiles(files);
}

// game.nes loaded, Wrestler 2's Kick typed as 66, and edited.nes beside it
// holding the same edit, for zembrit to make its patch from; the ROM loaded.
async function OpenWithKickEdited(page: Page, file: (name: string) => string): Promise<Buffer> {
    const base = Rom();
    fs.writeFileSync(file("game.nes"), base);
    await OpenPage(page);
    await LoadRom(page, base);
    const kick = Field(page, "Wrestler", 2, "Kick");
    await kick.fill("66");
    await kick.press("Tab");
    const edited = Buffer.from(base);
    edited[StatOffsets[1] + 2] = 66;
    fs.writeFileSync(file("edited.nes"), edited);
    return Buffer.from(base);
}

test("two patches stacked: the preview names their stats, a third that conflicts stops Apply, and the result is zembrit's", async ({ page }, testInfo) => {
    const file = (name: string) => testInfo.outputPath(name);
    const base = Rom();
    fs.writeFileSync(file("game.nes"), base);
    MakePatch(file, "game.nes", base, "hp.ips", [[StatOffsets[0], 200]]);
    MakePatch(file, "game.nes", base, "day.ips", [[StatOffsets[15] + 7, 9]]);
    MakePatch(file, "game.nes", base, "other-hp.ips", [[StatOffsets[0], 150]]);
    await OpenPage(page);
    await LoadRom(page, base);

    await ChoosePatches(page, [file("hp.ips"), file("day.ips"), file("other-hp.ips")]);
    const dialog = page.getByRole("dialog", { name: "Apply Patches" });
    await expect(dialog).toContainText("hp.ips and other-hp.ips both change Wrestler 1 HP: 200 and 150.");
    await expect(dialog).toContainText("The patches conflict, so they cannot be applied together.");
    await expect(dialog.getByRole("button", { name: "Apply" })).toBeDisabled();
    await dialog.getByRole("button", { name: "Cancel" }).click();

    await ChoosePatches(page, [file("hp.ips"), file("day.ips")]);
    const thisPatch = dialog.getByRole("table", { name: "Stats this patch changes:" });
    await expect(thisPatch.getByRole("row", { name: `Wrestler 1 HP ${base[StatOffsets[0]]} 200` })).toBeVisible();
    await dialog.getByRole("radio", { name: "day.ips — applies" }).check();
    await expect(thisPatch.getByRole("row", { name: `Judo Fighter 4 Birth day ${base[StatOffsets[15] + 7]} 9` })).toBeVisible();
    await expect(dialog).toContainText("It changes no other byte.");
    await expect(dialog).toContainText("The result looks like a ROM of this game.");
    const download = page.waitForEvent("download");
    await dialog.getByRole("button", { name: "Apply" }).click();
    const saved = await download;
    expect(saved.suggestedFilename()).toBe("game (patched).nes");
    expect(Zembrit("apply", file("hp.ips"), file("day.ips"), file("game.nes"), "-o", file("zembrit.nes"), "--force", "--no-backup").status).toBe(0);
    const result = fs.readFileSync(await saved.path());
    expect(result.equals(fs.readFileSync(file("zembrit.nes")))).toBe(true);

    // The result is open, compared with the ROM it was made from.
    await expect(page.locator("#rom-name")).toHaveText("game (patched).nes");
    const hp = Field(page, "Wrestler", 1, "HP");
    await expect(hp).toHaveValue("200");
    await expect(hp).toHaveAttribute("title", `original ${base[StatOffsets[0]]}`);
    await expect(Field(page, "Wrestler", 1, "Punch")).not.toHaveAttribute("title", /original/);
    // Saved, the download is the result itself.
    const again = page.waitForEvent("download");
    await page.getByRole("button", { name: "Save Current" }).click();
    expect(fs.readFileSync(await (await again).path()).equals(result)).toBe(true);

    // One fighter reverted and saved: every byte is the result's but his.
    await hp.focus();
    await page.getByRole("button", { name: "Revert Fighter to Original" }).click();
    await expect(hp).toHaveValue(String(base[StatOffsets[0]]));
    await page.getByLabel("Team Select:").selectOption({ label: "Judo Fighter" });
    await expect(Field(page, "Judo Fighter", 4, "Birth day")).toHaveValue("9");
    await page.getByLabel("Team Select:").selectOption({ label: "Wrestler" });
    const reverted = page.waitForEvent("download");
    await page.getByRole("button", { name: "Save Current" }).click();
    const expected = Buffer.from(result);
    expected[StatOffsets[0]] = base[StatOffsets[0]];
    expect(fs.readFileSync(await (await reverted).path()).equals(expected)).toBe(true);
});

// In order a later patch writes over an earlier one's stat: the preview
// shows what Apply writes, for each patch and for the stack, and a patch
// left out is gone from both.
test("in order, the preview shows the value Apply writes, and Remove leaves a patch out", async ({ page }, testInfo) => {
    const file = (name: string) => testInfo.outputPath(name);
    const base = Rom();
    fs.writeFileSync(file("game.nes"), base);
    MakePatch(file, "game.nes", base, "p1.ips", [[StatOffsets[0], 150], [StatOffsets[0] + 2, 7]]);
    MakePatch(file, "game.nes", base, "p3.ips", [[StatOffsets[0], 200]]);
    await OpenPage(page);
    await LoadRom(page, base);
    await ChoosePatches(page, [file("p1.ips"), file("p3.ips")]);
    const dialog = page.getByRole("dialog", { name: "Apply Patches" });
    const patches = dialog.getByRole("radiogroup", { name: "Patches:" });
    await expect(patches.locator("label")).toHaveText(["p1.ips — conflicts", "p3.ips — conflicts"]);
    await dialog.getByLabel(/result of the one before/).check();
    await expect(patches.locator("label")).toHaveText(["p1.ips — applies", "p3.ips — applies"]);
    const hp = base[StatOffsets[0]];
    await patches.getByRole("radio", { name: "p1.ips — applies" }).check();
    await expect(dialog.getByRole("table", { name: "Stats this patch changes:" }).getByRole("row"))
        .toHaveText(["FighterStatBeforeAfterWritten", `Wrestler 1HP${hp}150200`, `Wrestler 1Kick${base[StatOffsets[0] + 2]}77`]);
    const stack = dialog.getByRole("table", { name: "What Apply writes, all patches together:" });
    await expect(stack.getByRole("row")).toHaveText(["FighterStatBeforeAfter", `Wrestler 1HP${hp}200`, `Wrestler 1Kick${base[StatOffsets[0] + 2]}7`]);

    await patches.getByRole("radio", { name: "p3.ips — applies" }).check();
    await dialog.getByRole("button", { name: "Remove" }).click();
    await expect(patches.locator("label")).toHaveText(["p1.ips — applies"]);
    await expect(stack.getByRole("row")).toHaveText(["FighterStatBeforeAfter", `Wrestler 1HP${hp}150`, `Wrestler 1Kick${base[StatOffsets[0] + 2]}7`]);
    const download = page.waitForEvent("download");
    await dialog.getByRole("button", { name: "Apply" }).click();
    expect(Zembrit("apply", file("p1.ips"), file("game.nes"), "-o", file("one.nes"), "--force", "--no-backup").status).toBe(0);
    expect(fs.readFileSync(await (await download).path()).equals(fs.readFileSync(file("one.nes")))).toBe(true);

    // The link of the result is measured against the ROM it was made from,
    // so that whoever holds that ROM can use it.
    await page.getByRole("button", { name: "Share as Link" }).click();
    const link = await page.getByRole("dialog").getByLabel("Link").inputValue();
    expect(link).toMatch(/#zembrit1\.262160\./);
    const crc = Zembrit("info", file("game.nes")).out.toString().match(/CRC32[^0-9A-F]*([0-9A-F]{8})/)?.[1];
    expect(crc).toBeTruthy();
    expect(link).toContain(`.${crc}.`);
});

test("a BPS made for another ROM shows the checksums and applies only with the checksum ignored", async ({ page }, testInfo) => {
    const file = (name: string) => testInfo.outputPath(name);
    const madeFor = Rom({ seed: 11 });
    const edited = Buffer.from(madeFor);
    edited[StatOffsets[4] + 1] = 42;
    fs.writeFileSync(file("made-for.nes"), madeFor);
    fs.writeFileSync(file("edited.nes"), edited);
    expect(Zembrit("patch", "--bps", file("made-for.nes"), file("edited.nes"), "-o", file("punch.bps"), "--force").status).toBe(0);
    const other = Rom({ seed: 12 });
    fs.writeFileSync(file("other.nes"), other);
    await OpenPage(page);
    await LoadRom(page, other, "other.nes");

    await ChoosePatches(page, [file("punch.bps")]);
    const dialog = page.getByRole("dialog", { name: "Apply Patches" });
    const dryRun = Zembrit("apply", "--dry-run", file("punch.bps"), file("other.nes")).out.toString();
    const expected = /expects (\d+) bytes with CRC32 ([0-9A-F]{8}), and .* has (\d+) bytes with CRC32 ([0-9A-F]{8})/.exec(dryRun);
    expect(expected).not.toBeNull();
    await expect(dialog).toContainText(`punch.bps was made for another ROM: it expects ${expected![1]} bytes with CRC32 ${expected![2]}, and other.nes has ${expected![3]} bytes with CRC32 ${expected![4]}`);
    await expect(dialog).toContainText("A patch was made for another file; it applies only with the checksum ignored.");
    await expect(dialog.getByRole("button", { name: "Apply" })).toBeDisabled();
    await dialog.getByLabel(/ignore the checksum/).check();
    const download = page.waitForEvent("download");
    await dialog.getByRole("button", { name: "Apply" }).click();
    expect(Zembrit("apply", "--ignore-checksum", file("punch.bps"), file("other.nes"), "-o", file("forced.nes"), "--force", "--no-backup").status).toBe(0);
    expect(fs.readFileSync(await (await download).path()).equals(fs.readFileSync(file("forced.nes")))).toBe(true);
});

test("Create Patch gives the bytes zembrit patch makes of the ROM as edited", async ({ page }, testInfo) => {
    const file = (name: string) => testInfo.outputPath(name);
    const base = await OpenWithKickEdited(page, file);
    for (const format of ["ips", "bps"]) {
        await page.getByRole("button", { name: "Create Patch" }).click();
        const download = page.waitForEvent("download");
        await page.getByRole("dialog").getByRole("button", { name: `${format.toUpperCase()} patch (*.${format})` }).click();
        // A BPS patch asks for notes, which may be left empty.
        if (format === "bps") await page.getByRole("dialog", { name: "Create Patch" }).getByRole("button", { name: "OK" }).click();
        const saved = await download;
        expect(saved.suggestedFilename()).toBe(`game.${format}`);
        expect(Zembrit("patch", `--${format}`, file("game.nes"), file("edited.nes"), "-o", file(`z.${format}`), "--force").status).toBe(0);
        expect(fs.readFileSync(await saved.path()).equals(fs.readFileSync(file(`z.${format}`)))).toBe(true);
    }

    // Against an original chosen with Compare With Original.
    const original = Buffer.from(base);
    original[StatOffsets[5]] = 1;
    fs.writeFileSync(file("original.nes"), original);
    const chooser = page.waitForEvent("filechooser");
    await page.getByRole("button", { name: "Compare With Original" }).click();
    await (await chooser).setFiles(file("original.nes"));
    await expect(Field(page, "Street Fighter", 2, "HP")).toHaveCount(0);
    await page.getByLabel("Team Select:").selectOption({ label: "Street Fighter" });
    await expect(Field(page, "Street Fighter", 2, "HP")).toHaveAttribute("title", "original 1");
    await page.getByRole("button", { name: "Create Patch" }).click();
    const download = page.waitForEvent("download");
    await page.getByRole("dialog").getByRole("button", { name: "IPS patch (*.ips)" }).click();
    expect(Zembrit("patch", "--ips", file("original.nes"), file("edited.nes"), "-o", file("from-original.ips"), "--force").status).toBe(0);
    expect(fs.readFileSync(await (await download).path()).equals(fs.readFileSync(file("from-original.ips")))).toBe(true);
});

for (const language of ["English", "日本語"]) {
    test(`the Apply Patches dialog passes axe in ${language}`, async ({ page }, testInfo) => {
        const { default: AxeBuilder } = await import("@axe-core/playwright");
        const base = Rom();
        const edited = Buffer.from(base);
        edited[StatOffsets[2]] = 1;
        fs.writeFileSync(testInfo.outputPath("game.nes"), base);
        fs.writeFileSync(testInfo.outputPath("edited.nes"), edited);
        expect(Zembrit("patch", "--bps", testInfo.outputPath("game.nes"), testInfo.outputPath("edited.nes"), "-o", testInfo.outputPath("one.bps"), "--force").status).toBe(0);
        await OpenPage(page);
        await LoadRom(page, base);
        await page.locator("#language").selectOption({ label: language });
        const chooser = page.waitForEvent("filechooser");
        await page.locator("#ApplyPatchesButton").click();
        await (await chooser).setFiles(testInfo.outputPath("one.bps"));
        await expect(page.locator("#apply-dialog")).toBeVisible();
        await expect(page.locator("#apply-stats tbody tr")).toHaveCount(1);
        if (language === "日本語") await expect(page.locator("#apply-title")).toHaveText("パッチを当てる");
        const found = await new AxeBuilder({ page }).include("#apply-dialog").analyze();
        expect(found.violations.filter((v) => v.impact === "serious" || v.impact === "critical").map((v) => v.id)).toEqual([]);
    });
}

// The stack runs in a worker: the page's main thread only draws.
test("patches are stacked in a worker, not on the page's main thread", async ({ page }, testInfo) => {
    const file = (name: string) => testInfo.outputPath(name);
    const base = Rom();
    fs.writeFileSync(file("game.nes"), base);
    MakePatch(file, "game.nes", base, "hp.ips", [[StatOffsets[0], 200]]);
    const workers: string[] = [];
    page.on("worker", (worker) => workers.push(new URL(worker.url()).pathname));
    await OpenPage(page);
    await LoadRom(page, base);
    await ChoosePatches(page, [file("hp.ips")]);
    await expect(page.getByRole("dialog", { name: "Apply Patches" }).getByRole("radio", { name: "hp.ips — applies" })).toBeVisible();
    expect(workers.filter((url) => url.endsWith("/patch_stack_worker.js"))).toHaveLength(1);
});

// The worker's script replaced: the page's own requests, so none is
// answered by the service worker.
test.describe("with the worker's script replaced", () => {
    test.use({ serviceWorkers: "block" });

    // A stack that takes a while shows its progress, and Cancel ends it,
    // leaving the ROM as it was.
    test("a slow stack shows its progress, Apply waits, and Cancel ends it", async ({ page }, testInfo) => {
        const file = (name: string) => testInfo.outputPath(name);
        const base = Rom();
        fs.writeFileSync(file("game.nes"), base);
        MakePatch(file, "game.nes", base, "hp.ips", [[StatOffsets[0], 200]]);
        await page.route("**/patch_stack_worker.js", (route) =>
            route.fulfill({ contentType: "text/javascript", body: "self.onmessage = () => {};" }));
        await OpenPage(page);
        await LoadRom(page, base);
        await ChoosePatches(page, [file("hp.ips")]);
        const dialog = page.getByRole("dialog", { name: "Apply Patches" });
        await expect(dialog.getByRole("progressbar", { name: "Working out what the patches change…" })).toBeVisible();
        await expect(dialog.getByRole("button", { name: "Apply" })).toBeDisabled();
        await dialog.getByRole("button", { name: "Cancel" }).click();
        await expect(dialog).toBeHidden();
        await expect(Field(page, "Wrestler", 1, "HP")).toHaveValue(String(base[StatOffsets[0]]));
        await expect(page.locator("main")).not.toHaveAttribute("aria-busy", "true");
    });

    // Where no worker can run, the page's own core stacks the patches.
    test("without a worker the page stacks the patches itself, with zembrit's result", async ({ page }, testInfo) => {
        const file = (name: string) => testInfo.outputPath(name);
        const base = Rom();
        fs.writeFileSync(file("game.nes"), base);
        MakePatch(file, "game.nes", base, "hp.ips", [[StatOffsets[0], 200]]);
        await page.route("**/patch_stack_worker.js", (route) => route.fulfill({ status: 404, body: "" }));
        await OpenPage(page);
        await LoadRom(page, base);
        await ChoosePatches(page, [file("hp.ips")]);
        const download = page.waitForEvent("download");
        await page.getByRole("dialog", { name: "Apply Patches" }).getByRole("button", { name: "Apply" }).click();
        expect(Zembrit("apply", file("hp.ips"), file("game.nes"), "-o", file("zembrit.nes"), "--force", "--no-backup").status).toBe(0);
        expect(fs.readFileSync(await (await download).path()).equals(fs.readFileSync(file("zembrit.nes")))).toBe(true);
        await expect(Field(page, "Wrestler", 1, "HP")).toHaveValue("200");
    });
});

// Notes typed at Create Patch go into the BPS patch as zembrit patch
// --notes writes them, and Apply Patches shows them, cleaned; an IPS patch
// asks for none.
test("a BPS patch keeps the notes typed at Create Patch, and Apply Patches shows them", async ({ page }, testInfo) => {
    const file = (name: string) => testInfo.outputPath(name);
    const base = await OpenWithKickEdited(page, file);
    await page.getByRole("button", { name: "Create Patch" }).click();
    await page.getByRole("dialog").getByRole("button", { name: "BPS patch (*.bps)" }).click();
    const notes = page.getByRole("dialog", { name: "Create Patch" });
    await notes.getByRole("textbox", { name: /Notes for the patch's users/ }).fill("Kicks for everyone\nby \u001b[1mme");
    const download = page.waitForEvent("download");
    await notes.getByRole("button", { name: "OK" }).click();
    const saved = fs.readFileSync(await (await download).path());
    expect(Zembrit("patch", "--bps", file("game.nes"), file("edited.nes"), "-o", file("z.bps"), "--force",
        "--notes", "Kicks for everyone\nby \u001b[1mme").status).toBe(0);
    expect(saved.equals(fs.readFileSync(file("z.bps")))).toBe(true);
    fs.writeFileSync(file("saved.bps"), saved);

    await page.getByRole("button", { name: "Undo" }).click();
    await ChoosePatches(page, [file("saved.bps")]);
    await expect(page.getByRole("dialog", { name: "Apply Patches" })).toContainText("Its notes:\n    Kicks for everyone\n    by \\x1B[1mme");
});
