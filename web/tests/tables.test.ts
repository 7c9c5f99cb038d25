// Export Table and Import Table, held against zembrit export and import.
import { expect, type Page, test } from "@playwright/test";
import fs from "node:fs";
import { Field, LoadRom, OpenPage, Rom, Stats } from "./page_fixture";
import { Zembrit } from "./zembrit_runner";

async function ImportFile(page: Page, name: string, text: string): Promise<void> {
    const chooser = page.waitForEvent("filechooser");
    await page.getByRole("button", { name: "Import Table" }).click();
    await (await chooser).setFiles({ name, mimeType: "text/plain", buffer: Buffer.from(text) });
}

test("Export Table gives zembrit export's text, CSV and JSON", async ({ page }, testInfo) => {
    const rom = Rom({ stats: Stats(13) });
    const romFile = testInfo.outputPath("game.nes");
    fs.writeFileSync(romFile, rom);
    await OpenPage(page);
    await LoadRom(page, rom);
    for (const [format, button] of [["csv", "CSV table (*.csv)"], ["json", "JSON table (*.json)"]]) {
        await page.getByRole("button", { name: "Export Table" }).click();
        const download = page.waitForEvent("download");
        await page.getByRole("dialog").getByRole("button", { name: button }).click();
        const saved = await download;
        expect(saved.suggestedFilename()).toBe(`game.${format}`);
        expect(fs.readFileSync(await saved.path()).equals(Zembrit("export", "--format", format, romFile).out)).toBe(true);
    }
});

test("a table with a value out of range is refused with its line named; a good one is one undo step", async ({ page }, testInfo) => {
    const rom = Rom();
    const romFile = testInfo.outputPath("game.nes");
    fs.writeFileSync(romFile, rom);
    const header = "team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\n";
    const bad = `${header}Wrestler,1,10,20,30,40,50,60,1,1\n`;
    const badFile = testInfo.outputPath("bad.csv");
    fs.writeFileSync(badFile, bad);
    const refused = Zembrit("import", romFile, badFile, "-o", testInfo.outputPath("out.nes"), "--force", "--no-backup");
    expect(refused.status).toBe(2);
    await OpenPage(page);
    await LoadRom(page, rom);
    await ImportFile(page, "bad.csv", bad);
    await expect(page.getByRole("alert")).toContainText("line 2");
    expect(refused.message).toContain((await page.getByRole("alert").textContent())!.replace(badFile, "bad.csv").split("\n")[0]);
    const hp = Field(page, "Wrestler", 1, "HP");
    const before = await hp.inputValue();

    await ImportFile(page, "good.csv", `${header}Wrestler,1,10,20,30,40,50,6,1,1\nJudo Fighter,4,1,2,3,4,5,6,7,8\n`);
    await expect(page.getByRole("status")).toHaveText("2 records imported, 2 of them changed.");
    await expect(hp).toHaveValue("10");
    await expect(page.getByRole("button", { name: "Undo" })).toHaveAttribute("title", "Undo Import Table");
    await page.keyboard.press("Control+z");
    await expect(hp).toHaveValue(before);
    await page.getByLabel("Team Select:").selectOption({ label: "Judo Fighter" });
    await expect(Field(page, "Judo Fighter", 4, "HP")).toHaveValue(String(rom[0x10be9]));
});
