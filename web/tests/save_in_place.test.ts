// Save Current with a File System Access handle: an origin-private file
// stands in for the file the picker would give.
import { expect, test } from "@playwright/test";
import { ChangeFile, FileBytes, OfferFile } from "./origin_files";
import { Field, OpenPage, Rom, StatOffsets, Stats } from "./page_fixture";

test("Save Current writes exactly the shown team's edited bytes into the file, after keeping a backup", async ({ page }) => {
    const rom = Rom({ stats: Stats(8) });
    await OpenPage(page, { picker: true });
    await OfferFile(page, rom, "hack.nes");
    await page.getByRole("button", { name: "Load Rom" }).click();
    await expect(page.getByText("Save Current writes into the file you opened.")).toBeVisible();

    await page.getByLabel("Team Select:").selectOption({ label: "Kung Fu Fighter" });
    const punch = Field(page, "Kung Fu Fighter", 3, "Punch");
    await punch.fill("12");
    await punch.press("Tab");
    // An edit in another team stays unsaved.
    await page.getByLabel("Team Select:").selectOption({ label: "Wrestler" });
    const hp = Field(page, "Wrestler", 1, "HP");
    await hp.fill("9");
    await hp.press("Tab");
    await page.getByLabel("Team Select:").selectOption({ label: "Kung Fu Fighter" });
    await page.getByRole("button", { name: "Save Current" }).click();
    await expect(page.getByRole("status")).toHaveText("Kung Fu Fighter saved into hack.nes.");

    const expected = Buffer.from(rom);
    expected[StatOffsets[10] + 1] = 12;
    expect((await FileBytes(page, "hack.nes")).equals(expected)).toBe(true);
    // The copy kept before the write is the file as it was.
    const backups = page.getByRole("region", { name: "Backups kept in this browser" });
    const download = backups.getByRole("button", { name: /^Download hack-[0-9a-f]{8}-\d{8}T\d{6}Z\.nes$/ });
    await expect(download).toHaveCount(1);
    const saved = page.waitForEvent("download");
    await download.click();
    const { readFileSync } = await import("node:fs");
    expect(readFileSync(await (await saved).path()).equals(Buffer.from(rom))).toBe(true);
});

test("a team another program changed is asked about before it is overwritten", async ({ page }) => {
    const rom = Rom({ stats: Stats(9) });
    await OpenPage(page, { picker: true });
    await OfferFile(page, rom, "shared.nes");
    await page.getByRole("button", { name: "Load Rom" }).click();
    const kick = Field(page, "Wrestler", 2, "Kick");
    await kick.fill("3");
    await kick.press("Tab");
    await ChangeFile(page, "shared.nes", StatOffsets[0] + 4, 50);

    await page.getByRole("button", { name: "Save Current" }).click();
    const question = page.getByRole("dialog");
    await expect(question).toContainText("Another program has changed Wrestler in shared.nes");
    await question.getByRole("button", { name: "Cancel" }).click();
    const untouched = Buffer.from(rom);
    untouched[StatOffsets[0] + 4] = 50;
    expect((await FileBytes(page, "shared.nes")).equals(untouched)).toBe(true);

    await page.getByRole("button", { name: "Save Current" }).click();
    await question.getByRole("button", { name: "Overwrite" }).click();
    await expect(page.getByRole("status")).toHaveText("Wrestler saved into shared.nes.");
    const overwritten = Buffer.from(rom);
    overwritten[StatOffsets[1] + 2] = 3;
    expect((await FileBytes(page, "shared.nes")).equals(overwritten)).toBe(true);
});

test("Reload at the outside-change question loads the file as it is now, after the question about the edits", async ({ page }) => {
    const rom = Rom({ stats: Stats(10) });
    await OpenPage(page, { picker: true });
    await OfferFile(page, rom, "moving.nes");
    await page.getByRole("button", { name: "Load Rom" }).click();
    const kick = Field(page, "Wrestler", 2, "Kick");
    await kick.fill("3");
    await kick.press("Tab");
    await ChangeFile(page, "moving.nes", StatOffsets[1] + 2, 60);

    await page.getByRole("button", { name: "Save Current" }).click();
    const question = page.getByRole("dialog");
    await expect(question.getByRole("button")).toHaveText(["Overwrite", "Reload", "Cancel"]);
    await question.getByRole("button", { name: "Reload" }).click();
    await expect(question).toContainText("Discard changes to Wrestler and reload the file?");
    await question.getByRole("button", { name: "Drop Changes" }).click();
    await expect(page.getByRole("status")).toHaveText("moving.nes loaded again.");
    await expect(kick).toHaveValue("60");
    await expect(page).toHaveTitle(/^moving\.nes/);
    const changed = Buffer.from(rom);
    changed[StatOffsets[1] + 2] = 60;
    expect((await FileBytes(page, "moving.nes")).equals(changed)).toBe(true);
});

test("a file another program cut short is not written, in the core's words", async ({ page }) => {
    const rom = Rom();
    await OpenPage(page, { picker: true });
    await OfferFile(page, rom, "cut.nes");
    await page.getByRole("button", { name: "Load Rom" }).click();
    const hp = Field(page, "Wrestler", 1, "HP");
    await hp.fill("1");
    await hp.press("Tab");
    await page.evaluate(async () => {
        const folder = await navigator.storage.getDirectory();
        const writable = await (await folder.getFileHandle("cut.nes")).createWritable({ keepExistingData: true });
        await writable.truncate(100000);
        await writable.close();
    });
    await page.getByRole("button", { name: "Save Current" }).click();
    await expect(page.getByRole("alert")).toContainText("cut.nes was not saved: it is no longer the file that was opened, being 100000 bytes long where it was 262160");
    expect((await FileBytes(page, "cut.nes")).equals(Buffer.from(rom).subarray(0, 100000))).toBe(true);
});
