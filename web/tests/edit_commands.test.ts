// Compare With Original, the reverts, Copy and Paste, and Adjust Stats, as a
// person uses them; each an undo step named as the window names it.
import { expect, type Page, test } from "@playwright/test";
import { Field, LoadRom, OpenPage, Rom, Stats } from "./page_fixture";

test.use({ permissions: ["clipboard-read", "clipboard-write"] });

async function Type(page: Page, team: string, member: number, stat: string, value: string): Promise<void> {
    const field = Field(page, team, member, stat);
    await field.fill(value);
    await field.press("Tab");
}

test("changed fields are marked with their original; Revert Fighter and Revert Team take them back", async ({ page }) => {
    const stats = Stats(21);
    await OpenPage(page);
    await LoadRom(page, Rom({ stats }));
    await Type(page, "Wrestler", 1, "HP", "1");
    await Type(page, "Wrestler", 1, "Punch", "2");
    await Type(page, "Wrestler", 2, "Kick", "3");
    const hp = Field(page, "Wrestler", 1, "HP");
    await expect(hp).toHaveAttribute("title", `original ${stats[0]}`);
    await expect(hp).toHaveAttribute("aria-description", `original ${stats[0]}`);

    await hp.focus();
    await page.getByRole("button", { name: "Revert Fighter to Original" }).click();
    await expect(hp).toHaveValue(String(stats[0]));
    await expect(Field(page, "Wrestler", 1, "Punch")).toHaveValue(String(stats[1]));
    await expect(hp).not.toHaveAttribute("title", /original/);
    await expect(Field(page, "Wrestler", 2, "Kick")).toHaveValue("3");
    await expect(page.getByRole("button", { name: "Undo" })).toHaveAttribute("title", "Undo Revert Fighter");
    await page.getByRole("button", { name: "Revert Team to Original" }).click();
    await expect(Field(page, "Wrestler", 2, "Kick")).toHaveValue(String(stats[8 + 2]));
    await page.keyboard.press("Control+z");
    await expect(Field(page, "Wrestler", 2, "Kick")).toHaveValue("3");
});

test("Compare With Original takes another file of the same size as the original, and refuses one of another size", async ({ page }) => {
    const stats = Stats(22);
    const original = new Uint8Array(stats);
    original[16] = 99;  // Wrestler 3's HP in the original
    await OpenPage(page);
    await LoadRom(page, Rom({ stats }), "hack.nes");
    const choose = async (bytes: Uint8Array, name: string) => {
        const chooser = page.waitForEvent("filechooser");
        await page.getByRole("button", { name: "Compare With Original" }).click();
        await (await chooser).setFiles({ name, mimeType: "application/octet-stream", buffer: Buffer.from(bytes) });
    };
    await choose(Rom({ stats: original }).subarray(0, 200000), "short-original.nes");
    await expect(page.getByRole("alert")).toHaveText("short-original.nes cannot be the original of hack.nes: it is 200000 bytes long, and hack.nes is 262160 bytes long");
    await choose(Rom({ stats: original }), "original.nes");
    const hp = Field(page, "Wrestler", 3, "HP");
    await expect(hp).toHaveAttribute("title", "original 99");
    await page.getByRole("button", { name: "Revert Team to Original" }).click();
    await expect(hp).toHaveValue("99");
});

test("Copy and Paste of a fighter and a team go through the clipboard as the window's do", async ({ page }) => {
    const stats = Stats(23);
    await OpenPage(page);
    await LoadRom(page, Rom({ stats }));
    await Field(page, "Wrestler", 2, "HP").focus();
    await page.getByRole("button", { name: "Copy Fighter" }).click();
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe([...stats.subarray(8, 16)].join("\t"));
    await page.getByRole("button", { name: "Copy Team" }).click();
    const team = [0, 1, 2, 3].map((m) => `${[...stats.subarray(m * 8, m * 8 + 8)].join("\t")}\n`).join("");
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(team);

    await page.evaluate(() => navigator.clipboard.writeText("1,2,3,4,5,6,7,8"));
    await Field(page, "Wrestler", 3, "Kick").focus();
    await page.getByRole("button", { name: "Paste Fighter" }).click();
    await expect(Field(page, "Wrestler", 3, "HP")).toHaveValue("1");
    await expect(Field(page, "Wrestler", 3, "Birth day")).toHaveValue("8");
    await expect(page.getByRole("button", { name: "Undo" })).toHaveAttribute("title", "Undo Paste Fighter");

    await page.evaluate(() => navigator.clipboard.writeText("1 2 3"));
    await page.getByRole("button", { name: "Paste Team" }).click();
    await expect(page.getByRole("alert")).toContainText("Nothing was pasted: ");
    await expect(Field(page, "Wrestler", 1, "HP")).toHaveValue(String(stats[0]));

    // Alt+Shift+C copies the fighter, since the browser keeps Ctrl+Shift+C.
    await Field(page, "Wrestler", 4, "HP").focus();
    await page.keyboard.press("Alt+Shift+C");
    await expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toBe([...stats.subarray(24, 32)].join("\t"));
});

// A clipboard that makes the page wait (a permission prompt, a slow
// system) lets the user go on: the paste still lands on the fighter it was
// given on, as one step of its own.
test("a paste waiting for the clipboard lands on the fighter it was given on, as one step", async ({ page }) => {
    const stats = Stats(25);
    await OpenPage(page);
    await LoadRom(page, Rom({ stats }));
    await Type(page, "Wrestler", 1, "Kick", "5");
    await page.evaluate(() => {
        const gate = window as unknown as { zembritPaste: (text: string) => void };
        navigator.clipboard.readText = () => new Promise((resolve) => (gate.zembritPaste = resolve));
    });
    await Field(page, "Wrestler", 2, "HP").focus();
    await page.getByRole("button", { name: "Paste Fighter" }).click();
    // Meanwhile: another team shown, another fighter chosen, a step undone.
    await page.getByLabel("Team Select:").selectOption({ label: "Judo Fighter" });
    await Field(page, "Judo Fighter", 3, "HP").focus();
    await page.keyboard.press("Control+z");
    await page.evaluate(() => (window as unknown as { zembritPaste: (text: string) => void }).zembritPaste("1,2,3,4,5,6,7,8"));
    await expect(page.getByRole("status")).toHaveText("Pasted onto Wrestler 2.");
    await page.getByLabel("Team Select:").selectOption({ label: "Wrestler" });
    await expect(Field(page, "Wrestler", 2, "HP")).toHaveValue("1");
    await expect(Field(page, "Wrestler", 1, "Kick")).toHaveValue(String(stats[2]));
    await page.getByLabel("Team Select:").selectOption({ label: "Judo Fighter" });
    await expect(Field(page, "Judo Fighter", 3, "HP")).toHaveValue(String(stats[96 + 16]));
    await page.getByRole("button", { name: "Undo" }).click();
    await expect(page.getByRole("status")).toHaveText("Undone: Paste Fighter.");
    await expect(Field(page, "Wrestler", 2, "HP")).toHaveValue(String(stats[8]));
});

// Each command says what it did, in place of what was said before.
test("every command that changes the ROM says what it did, and only the newest message stands", async ({ page }) => {
    const stats = Stats(26);
    await OpenPage(page);
    await LoadRom(page, Rom({ stats }));
    await Type(page, "Wrestler", 1, "HP", "1");
    const status = page.getByRole("status");
    await Field(page, "Wrestler", 1, "HP").focus();
    const said: Array<[string, string]> = [
        ["Revert Fighter to Original", "Wrestler 1 reverted to the original."],
        ["Revert Team to Original", "Wrestler already holds the original's values, so nothing changed."],
        ["Undo", "Undone: Revert Fighter."],
        ["Redo", "Redone: Revert Fighter."],
        ["Copy Team", "Wrestler copied to the clipboard."],
        ["Paste Team", "Wrestler already holds the values pasted, so nothing changed."],
    ];
    for (const [command, says] of said) {
        await page.getByRole("button", { name: command, exact: true }).click();
        await expect(status, command).toHaveText(says);
        await expect(page.getByRole("alert")).toHaveText("");
    }
    await page.evaluate(() => navigator.clipboard.writeText("1 2 3"));
    await page.getByRole("button", { name: "Paste Team" }).click();
    await expect(page.getByRole("alert")).toContainText("Nothing was pasted: ");
    await expect(status).toHaveText("");
    await page.getByRole("button", { name: "Adjust Stats" }).click();
    const dialog = page.getByRole("dialog", { name: "Adjust Stats" });
    await dialog.getByLabel("Amount:").fill("1");
    await dialog.getByRole("button", { name: "Adjust" }).click();
    await expect(status).toHaveText(/^Adjust Stats changed \d+ values\.$/);
    await expect(page.getByRole("alert")).toHaveText("");
});

test("Adjust Stats previews its counts, keeps values beyond a column, and is one undo step", async ({ page }) => {
    const stats = Stats(24);
    stats[8 + 5] = 20;  // Wrestler 2's Speed, beyond 0 to 11
    await OpenPage(page);
    await LoadRom(page, Rom({ stats }));
    await page.getByRole("button", { name: "Adjust Stats" }).click();
    const dialog = page.getByRole("dialog", { name: "Adjust Stats" });
    await dialog.getByLabel("Stat:").selectOption({ label: "Speed" });
    await dialog.getByLabel("Team: Wrestler").check();
    await dialog.getByLabel("Change:").selectOption({ label: "Add" });
    await dialog.getByLabel("Amount:").fill("1");
    const inRange = [0, 2, 3].filter((m) => stats[m * 8 + 5] < 11).length;
    const atLimit = 3 - inRange;
    await expect(dialog).toContainText(`Values that change: ${inRange}.`);
    if (atLimit > 0) await expect(dialog).toContainText(`Held at a column's limit: ${atLimit}.`);
    await expect(dialog).toContainText("Kept as stored, beyond the column's range: 1.");
    await dialog.getByRole("button", { name: "Adjust" }).click();
    await expect(dialog).toBeHidden();
    await expect(Field(page, "Wrestler", 1, "Speed")).toHaveValue(String(Math.min(stats[5] + 1, 11)));
    await expect(Field(page, "Wrestler", 2, "Speed")).toHaveAttribute("title", /The file holds 20/);
    await expect(page.getByRole("button", { name: "Undo" })).toHaveAttribute("title", "Undo Adjust Stats");
    await page.getByRole("button", { name: "Undo" }).click();
    await expect(Field(page, "Wrestler", 1, "Speed")).toHaveValue(String(stats[5]));
});

test("the page lists its keys", async ({ page }) => {
    await OpenPage(page);
    const keys = page.getByRole("region", { name: "Keys" });
    await expect(keys.getByRole("term").getByText("Ctrl+S", { exact: true })).toBeVisible();
    await expect(keys.getByRole("definition").filter({ hasText: "Save Current" })).toBeVisible();
});

for (const language of ["English", "Deutsch"]) {
    test(`the Adjust Stats dialog passes axe in ${language}`, async ({ page }) => {
        const { default: AxeBuilder } = await import("@axe-core/playwright");
        await OpenPage(page);
        await LoadRom(page, Rom());
        await page.locator("#language").selectOption({ label: language });
        await page.locator("#AdjustStatsButton").click();
        await expect(page.locator("#adjust-dialog")).toBeVisible();
        await expect(page.locator("#adjust-title")).toHaveText(language === "Deutsch" ? "Attribute anpassen" : "Adjust Stats");
        const found = await new AxeBuilder({ page }).include("#adjust-dialog").analyze();
        expect(found.violations.filter((v) => v.impact === "serious" || v.impact === "critical").map((v) => v.id)).toEqual([]);
    });
}
