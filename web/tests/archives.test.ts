// A ROM and patches inside ZIP archives and gzip files, opened on the page
// as the window and zembrit open them: the ROM one of several chosen, the
// archive never written, a hostile archive refused in the core's words.
import { expect, test } from "@playwright/test";
import fs from "node:fs";
import { Clamped, Field, LoadRom, OpenPage, Rom, Settled, StatOffsets, Stats } from "./page_fixture";
import { Gzipped, MakeZip } from "./zip_maker";
import { MakePatch } from "./zembrit_runner";

test("a ROM chosen from a ZIP of several is edited and saved as a ROM of its own", async ({ page }) => {
    const first = Rom({ stats: Stats(1) });
    const second = Rom({ stats: Stats(2) });
    await OpenPage(page);
    await LoadRom(page, MakeZip([{ name: "readme.txt", bytes: Buffer.from("hi") },
        { name: "roms/b.nes", bytes: second }, { name: "a.nes", bytes: first }]), "two.zip");
    const question = page.getByRole("dialog");
    await expect(question).toContainText("two.zip holds several ROMs. Which one do you want to open?");
    await question.getByRole("button", { name: "roms/b.nes" }).click();
    await expect(Field(page, "Wrestler", 1, "HP")).toHaveValue(String(Clamped(Stats(2)[0], 0)));
    await expect(page.getByText("b.nes came out of two.zip, and nothing is ever written into an archive")).toBeVisible();

    const hp = Field(page, "Wrestler", 1, "HP");
    await hp.fill("200");
    await hp.press("Tab");
    const download = page.waitForEvent("download");
    await page.getByRole("button", { name: "Save Current" }).click();
    const saved = await download;
    expect(saved.suggestedFilename()).toBe("b.nes");
    const expected = Buffer.from(second);
    expected[StatOffsets[0]] = 200;
    expect(fs.readFileSync(await saved.path()).equals(expected)).toBe(true);
});

test("a gzipped ROM opens as the ROM it holds, and a hostile archive is refused whole", async ({ page }) => {
    const rom = Rom({ stats: Stats(3) });
    await OpenPage(page);
    await LoadRom(page, Gzipped(rom), "game.nes.gz");
    await expect(Field(page, "Wrestler", 1, "Punch")).toHaveValue(String(Clamped(Stats(3)[1], 1)));
    await expect(page.getByText("game.nes came out of game.nes.gz")).toBeVisible();
    await Settled(page);

    // Encrypted: the flag set in both headers of a made archive.
    const locked = MakeZip([{ name: "game.nes", bytes: rom }]);
    locked.writeUInt16LE(0x0801, 6);
    locked.writeUInt16LE(0x0801, locked.indexOf(Buffer.from([0x50, 0x4b, 0x01, 0x02])) + 8);
    await LoadRom(page, locked, "locked.zip");
    await expect(page.getByRole("alert")).toHaveText(
        "locked.zip: the ZIP archive is encrypted; unpack it with the password first; nothing was read from it");
    await LoadRom(page, MakeZip([{ name: "notes.txt", bytes: Buffer.from("none") }]), "empty.zip");
    await expect(page.getByRole("alert")).toHaveText("empty.zip holds no .nes file");
});

test("an archive of patches offers each of its patches in Apply Patches, in name order", async ({ page }, testInfo) => {
    const file = (name: string) => testInfo.outputPath(name);
    const base = Rom();
    fs.writeFileSync(file("game.nes"), base);
    MakePatch(file, "game.nes", base, "hp.ips", [[StatOffsets[0], 200]]);
    MakePatch(file, "game.nes", base, "day.bps", [[StatOffsets[15] + 7, 9]]);
    fs.writeFileSync(file("fixes.zip"), MakeZip([{ name: "hp.ips", bytes: fs.readFileSync(file("hp.ips")) },
        { name: "day.bps", bytes: fs.readFileSync(file("day.bps")) }]));
    await OpenPage(page);
    await LoadRom(page, base);
    const chooser = page.waitForEvent("filechooser");
    await page.getByRole("button", { name: "Apply Patches" }).click();
    await (await chooser).setFiles(file("fixes.zip"));
    const dialog = page.getByRole("dialog", { name: "Apply Patches" });
    await expect(dialog.getByRole("radio").nth(0)).toHaveAccessibleName(/^fixes\.zip \(day\.bps\) — applies/);
    await expect(dialog.getByRole("radio").nth(1)).toHaveAccessibleName(/^fixes\.zip \(hp\.ips\) — applies/);
    await expect(dialog.getByRole("radio")).toHaveCount(2);
});
