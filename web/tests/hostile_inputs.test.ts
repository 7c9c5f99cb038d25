// Amounts, names and pastes as an attacker or an accident gives them: each
// refused in the core's words, or shown without harm, and nothing changed
// that the user did not change.
import { expect, type Page, test } from "@playwright/test";
import { FileBytes, OfferFile } from "./origin_files";
import { Field, LoadRom, OpenPage, Rom, Settled, StatOffsets, Stats } from "./page_fixture";

test.use({ permissions: ["clipboard-read", "clipboard-write"] });

const Amounts = [
    { operation: "Add", amount: "3000000000", says: "The amount must be a whole number from -255 to 255" },
    { operation: "Add", amount: "-3000000000", says: "The amount must be a whole number from -255 to 255" },
    { operation: "Add", amount: "", says: "The amount must be a whole number from -255 to 255" },
    { operation: "Set to", amount: "256", says: "The amount must be a whole number from 0 to 255" },
    { operation: "Scale by percentage", amount: "1e400", says: "The amount must be a whole number from 0 to 1000" },
];

test("an Adjust Stats amount beyond its operation's range is refused in the preview, and nothing changes", async ({ page }) => {
    const stats = Stats(31);
    await OpenPage(page);
    await LoadRom(page, Rom({ stats }));
    const dialog = page.getByRole("dialog", { name: "Adjust Stats" });
    for (const { operation, amount, says } of Amounts) {
        await page.getByRole("button", { name: "Adjust Stats" }).click();
        await dialog.getByLabel("Change:").selectOption({ label: operation });
        await dialog.getByLabel("Amount:").fill(amount);
        await expect(dialog, `${operation} ${amount}`).toContainText(says);
        await expect(dialog.getByRole("button", { name: "Adjust" })).toBeDisabled();
        await dialog.getByRole("button", { name: "Cancel" }).click();
    }
    await expect(Field(page, "Wrestler", 1, "HP")).toHaveValue(String(stats[0]));
    await expect(page.getByRole("button", { name: "Undo" })).toBeDisabled();
});

test("a paste of 32 MiB is refused whole, and so is one of a line of 8 numbers among 64 KiB of blanks", async ({ page }) => {
    const stats = Stats(32);
    await OpenPage(page);
    await LoadRom(page, Rom({ stats }));
    for (const text of ["1 2 3 4 5 6 7 8\n".repeat(2 * 1024 * 1024), `1 2 3 4 5 6 7 8${" ".repeat(64 * 1024)}`]) {
        await page.evaluate((text) => navigator.clipboard.writeText(text), text);
        await page.getByRole("button", { name: text.length > 1e6 ? "Paste Team" : "Paste Fighter" }).click();
        await expect(page.getByRole("alert")).toHaveText("Nothing was pasted: the clipboard holds over 64 KiB of text, far more than four records");
    }
    await expect(Field(page, "Wrestler", 1, "HP")).toHaveValue(String(stats[0]));
    await expect(page.getByRole("button", { name: "Undo" })).toBeDisabled();
});

async function SaveInPlace(page: Page, bytes: Uint8Array, name: string): Promise<void> {
    await OfferFile(page, bytes, name);
    await page.getByRole("button", { name: "Load Rom" }).click();
    await Settled(page);
    const hp = Field(page, "Wrestler", 1, "HP");
    await hp.fill("77");
    await hp.press("Tab");
    await page.getByRole("button", { name: "Save Current" }).click();
    await Settled(page);
}

test("a long name in a script of many-byte letters keeps whole letters and its extension in its backup's name", async ({ page }) => {
    const name = `${"\u3042".repeat(100)}.nes`;
    await OpenPage(page, { picker: true });
    await SaveInPlace(page, Rom(), name);
    await expect(page.getByRole("status")).toHaveText(`Wrestler saved into ${name}.`);
    const backup = page.getByRole("region", { name: "Backups kept in this browser" }).getByRole("button", { name: /^Download / });
    const shown = (await backup.getAttribute("aria-label")) ?? "";
    expect(shown).toMatch(/^Download (\u3042)+-[0-9a-f]{8}-\d{8}T\d{6}Z\.nes$/);
    expect(shown).not.toContain("\ufffd");
});

test("a name holding right-to-left marks is isolated wherever it is shown, and turns no sentence around", async ({ page }) => {
    // Shown naively, "evil\u202Esen.exe" reads "evilexe.nes" and reverses what follows.
    const name = "evil\u202esen.exe.nes";
    const isolated = `\u2068${name}\u2069`;
    await OpenPage(page, { picker: true });
    await SaveInPlace(page, Rom(), name);
    await expect(page.getByRole("status")).toHaveText(`Wrestler saved into ${isolated}.`);
    await expect(page).toHaveTitle(`${isolated} \u2014 Zembrit Editor`);
    await expect(page.locator("#rom-name bdi")).toHaveText(name);
    expect((await FileBytes(page, name))[StatOffsets[0]]).toBe(77);
    // A name's own isolate marks cannot end the isolation early.
    const sly = "a\u2069\u202eb.nes";
    await OpenPage(page, { picker: true });
    await SaveInPlace(page, Rom(), sly);
    await expect(page.getByRole("status")).toHaveText("Wrestler saved into \u2068a\u202eb.nes\u2069.");
});
