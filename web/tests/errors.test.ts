// Files that are no ROM of this game, refused or asked about in the core's words.
import { expect, test } from "@playwright/test";
import { Bytes, Field, LoadRom, OpenPage, Rom } from "./page_fixture";

const Refused = [
    { name: "a file too short", bytes: () => Rom().subarray(0, 60000), says: "short.nes: Read beyond end of file. The records need 68593 bytes; the file has 60000" },
    { name: "a copy without its header", bytes: () => Rom().subarray(16), says: "short.nes is this game's ROM without its 16-byte iNES header" },
];

for (const refused of Refused) {
    test(`${refused.name} is refused`, async ({ page }) => {
        await OpenPage(page);
        await LoadRom(page, refused.bytes(), "short.nes");
        await expect(page.getByRole("alert")).toContainText(refused.says);
        await expect(page.getByRole("button", { name: "Save Current" })).toBeDisabled();
    });
}

test("another game's file is asked about, and opened only when the user says so", async ({ page }) => {
    const other = Bytes(16 + 0x40000, 99);
    other.set([0x4e, 0x45, 0x53, 0x1a, 16, 0, 0x10, 0], 0);
    await OpenPage(page);
    await LoadRom(page, other, "other.nes");
    const question = page.getByRole("dialog");
    await expect(question).toContainText(/other\.nes does not look like a ROM of this game: \d+ of 128 stats lie outside their columns' ranges\. Open it anyway\?/);
    await question.getByRole("button", { name: "Cancel" }).click();
    await expect(page.getByRole("button", { name: "Save Current" })).toBeDisabled();

    await LoadRom(page, other, "other.nes");
    await question.getByRole("button", { name: "Open Anyway" }).click();
    await expect(page.getByRole("button", { name: "Save Current" })).toBeEnabled();
    await expect(Field(page, "Wrestler", 1, "HP")).toBeEnabled();
});

test("a file larger than any ROM is refused before it is read", async ({ page }, testInfo) => {
    const huge = testInfo.outputPath("huge.nes");
    const fs = await import("node:fs");
    fs.writeFileSync(huge, Rom());
    fs.truncateSync(huge, 64 * 1024 * 1024 + 1);  // sparse: nothing is written past the ROM
    await OpenPage(page);
    const chooser = page.waitForEvent("filechooser");
    await page.getByRole("button", { name: "Load Rom" }).click();
    await (await chooser).setFiles(huge);
    // The core's words, as the window and zembrit say them.
    await expect(page.getByRole("alert")).toHaveText("huge.nes: too large for a ROM (more than 64 MiB)");
    await expect(page.getByRole("button", { name: "Save Current" })).toBeDisabled();
});

test("a file the browser cannot read is named with the reason, in the page's words", async ({ page }) => {
    await OpenPage(page);
    await page.evaluate(() => {
        Blob.prototype.arrayBuffer = () => Promise.reject(new DOMException("The requested file could not be read, typically due to permission problems.", "NotReadableError"));
    });
    await LoadRom(page, Rom(), "gone.nes");
    await expect(page.getByRole("alert")).toHaveText(
        "gone.nes cannot be opened: the browser cannot read the file (it changed after it was chosen, or it is a link or a file the browser may not read).");
    await expect(page.getByRole("button", { name: "Save Current" })).toBeDisabled();
});
