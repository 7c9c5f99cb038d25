// The form as a person uses it in a browser without the File System Access
// API: Save Current downloads the page's copy.
import { expect, test } from "@playwright/test";
import fs from "node:fs";
import { Clamped, Field, LoadRom, OpenPage, Rom, StatNames, StatOffsets, Stats, TeamNames } from "./page_fixture";

test("every field shows the ROM's value, in every team", async ({ page }) => {
    const stats = Stats(5);
    await OpenPage(page);
    await LoadRom(page, Rom({ stats }));
    for (let team = 0; team < 4; ++team) {
        await page.getByLabel("Team Select:").selectOption({ label: TeamNames[team] });
        for (let member = 1; member <= 4; ++member) {
            for (let stat = 0; stat < 8; ++stat) {
                const value = stats[team * 32 + (member - 1) * 8 + stat];
                await expect(Field(page, TeamNames[team], member, StatNames[stat])).toHaveValue(String(Clamped(value, stat)));
            }
        }
    }
    await expect(page.getByRole("img", { name: "Judo Fighter, member 4, portrait" })).toBeVisible();
});

test("Save Current downloads the copy with exactly the edit, a kept value staying unless changed", async ({ page }) => {
    const stats = Stats(2);
    stats[8 + 5] = 20;  // Wrestler 2's Speed, beyond 0 to 11
    const rom = Rom({ stats });
    await OpenPage(page);
    await LoadRom(page, rom);
    await expect(page.getByText("Save Current downloads a copy")).toBeVisible();

    const speed = Field(page, "Wrestler", 2, "Speed");
    await expect(speed).toHaveValue("11");
    await expect(speed).toHaveAttribute("title", /The file holds 20; it is kept unless you change this field/);
    const hp = Field(page, "Wrestler", 1, "HP");
    await hp.fill("300");
    await hp.press("Tab");
    await expect(hp).toHaveValue("255");

    const download = page.waitForEvent("download");
    await page.getByRole("button", { name: "Save Current" }).click();
    const saved = await download;
    expect(saved.suggestedFilename()).toBe("game.nes");
    const bytes = fs.readFileSync(await saved.path());
    const expected = Buffer.from(rom);
    expected[StatOffsets[0]] = 255;
    expect(bytes.equals(expected)).toBe(true);

    // Changed by the user, the kept value is written as the field shows it.
    await speed.fill("7");
    await speed.press("Tab");
    const second = page.waitForEvent("download");
    await page.getByRole("button", { name: "Save Current" }).click();
    expected[StatOffsets[1] + 5] = 7;
    expect(fs.readFileSync(await (await second).path()).equals(expected)).toBe(true);
});

test("undo and redo take each field's edit back and forward, by key and by button", async ({ page }) => {
    const stats = Stats(4);
    await OpenPage(page);
    await LoadRom(page, Rom({ stats }));
    const kick = Field(page, "Wrestler", 3, "Kick");
    const before = String(stats[16 + 2]);
    await kick.fill("5");
    await kick.press("Tab");
    await page.getByLabel("Team Select:").selectOption({ label: "Judo Fighter" });
    const day = Field(page, "Judo Fighter", 1, "Birth day");
    await day.fill("31");
    await day.press("Tab");

    await expect(page.getByRole("button", { name: "Undo" })).toHaveAttribute("title", "Undo Birth day of Judo Fighter 1");
    await page.keyboard.press("Control+z");
    await expect(day).toHaveValue(String(stats[96 + 7]));
    await page.getByRole("button", { name: "Undo" }).click();
    // Undo shows the team of the step it takes back.
    await expect(page.getByLabel("Team Select:")).toHaveValue("0");
    await expect(kick).toHaveValue(before);
    await expect(page.getByRole("button", { name: "Undo" })).toBeDisabled();
    await page.keyboard.press("Control+y");
    await expect(kick).toHaveValue("5");
    await page.getByRole("button", { name: "Redo" }).click();
    await expect(Field(page, "Judo Fighter", 1, "Birth day")).toHaveValue("31");
});

test("a field left with no number shows the stored value again without an edit", async ({ page }) => {
    const stats = Stats(6);
    await OpenPage(page);
    await LoadRom(page, Rom({ stats }));
    const throwField = Field(page, "Wrestler", 1, "Throw");
    await throwField.fill("");
    await throwField.press("Tab");
    await expect(throwField).toHaveValue(String(stats[3]));
    await expect(page.getByRole("button", { name: "Undo" })).toBeDisabled();
    // Letters are refused as they are typed.
    await throwField.fill("");
    await throwField.pressSequentially("4a");
    await expect(throwField).toHaveValue("4");
});

test("leaving with unsaved teams asks first; a second ROM asks before dropping them", async ({ page }) => {
    await OpenPage(page);
    await LoadRom(page, Rom());
    const hp = Field(page, "Wrestler", 1, "HP");
    await hp.fill("1");
    await hp.press("Tab");

    await LoadRom(page, Rom({ seed: 3 }), "other.nes");
    const question = page.getByRole("dialog");
    await expect(question).toContainText("Open the other ROM and drop the changes to Wrestler?");
    await question.getByRole("button", { name: "Cancel" }).click();
    await expect(page.locator("#rom-name")).toHaveText("game.nes");
    await expect(hp).toHaveValue("1");

    let asked = false;
    page.on("dialog", async (dialog) => {
        asked = dialog.type() === "beforeunload";
        await dialog.dismiss();
    });
    await page.close({ runBeforeUnload: true });
    await expect.poll(() => asked).toBe(true);
});
