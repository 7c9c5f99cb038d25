// Randomize Stats on the page: the seed and options give zembrit
// randomize's bytes, as one step named with the seed; impossible options
// grey Randomize out with the core's words.
import { expect, type Page, test } from "@playwright/test";
import fs from "node:fs";
import { Field, LoadRom, OpenPage, Rom, Settled, StatOffsets, Stats } from "./page_fixture";
import { Zembrit } from "./zembrit_runner";

// rom written to path for zembrit, loaded in the page, and Randomize Stats open over it.
async function OpenDialogOver(page: Page, rom: Uint8Array, path: string) {
    fs.writeFileSync(path, rom);
    await OpenPage(page);
    await LoadRom(page, rom);
    await page.getByRole("button", { name: "Randomize Stats" }).click();
    return page.getByRole("dialog", { name: "Randomize Stats" });
}

test("a seed and its options give zembrit randomize's roster, one step Undo takes back", async ({ page }, testInfo) => {
    const file = (name: string) => testInfo.outputPath(name);
    const rom = Rom({ stats: Stats(9) });
    const dialog = await OpenDialogOver(page, rom, file("game.nes"));
    await dialog.getByLabel("Seed:").fill("4417");
    await dialog.getByLabel("Mode:").selectOption({ label: "Balance the teams" });
    await dialog.getByLabel("Teams within:").fill("10");
    await dialog.getByLabel("Lowest HP").fill("80");
    await dialog.getByLabel("Highest HP").fill("200");
    await expect(dialog.getByLabel("Options as text:")).toHaveValue("mode=balance;bounds=HP:80-200;tolerance=10");
    await expect(dialog.locator("#randomize-preview")).toContainText("The teams' totals lie within ");
    await dialog.getByRole("button", { name: "Randomize" }).click();
    await Settled(page);
    await expect(page.getByRole("status")).toHaveText("Stats randomized from the seed 4417; Undo takes them back.");
    await expect(page.getByRole("button", { name: "Undo" })).toHaveAttribute("title", "Undo Randomize Stats (seed 4417)");

    const made = Zembrit("randomize", file("game.nes"), "--seed", "4417", "--options", "mode=balance;bounds=HP:80-200;tolerance=10",
        "-o", file("zembrit.nes"));
    expect(made.status).toBe(0);
    // Every record as zembrit's: the page's table of the records against zembrit's of its file.
    await page.getByRole("button", { name: "Export Table" }).click();
    const download = page.waitForEvent("download");
    await page.getByRole("dialog").getByRole("button", { name: "CSV table (*.csv)" }).click();
    const exported = fs.readFileSync(await (await download).path());
    expect(exported.toString()).toBe(Zembrit("export", file("zembrit.nes")).out.toString());
    // The change list, a "spoiler log", as zembrit diff prints it.
    await page.getByRole("button", { name: "Export Changes" }).click();
    const listed = page.waitForEvent("download");
    await page.getByRole("dialog").getByRole("button", { name: "Text (*.txt)" }).click();
    const list = await listed;
    expect(list.suggestedFilename()).toBe("game (changes).txt");
    expect(fs.readFileSync(await list.path()).toString()).toBe(Zembrit("diff", file("game.nes"), file("zembrit.nes")).out.toString());
    await page.getByRole("button", { name: "Undo" }).click();
    await expect(Field(page, "Wrestler", 1, "HP")).toHaveValue(String(rom[StatOffsets[0]]));
});

test("impossible options grey Randomize out, in the core's words", async ({ page }) => {
    await OpenPage(page);
    await LoadRom(page, Rom());
    await page.getByRole("button", { name: "Randomize Stats" }).click();
    const dialog = page.getByRole("dialog", { name: "Randomize Stats" });
    await dialog.getByLabel("Options as text:").fill("mode=balance;scope=team:1");
    await expect(dialog.locator("#randomize-preview")).toHaveText("balancing the teams takes every fighter");
    await expect(dialog.getByRole("button", { name: "Randomize" })).toBeDisabled();
    await dialog.getByLabel("Seed:").fill("");
    await dialog.getByLabel("Options as text:").fill("");
    await expect(dialog.locator("#randomize-preview")).toHaveText("the seed is empty; give any text, or draw a new seed");
    await dialog.getByRole("button", { name: "New Seed" }).click();
    await expect(dialog.getByLabel("Seed:")).toHaveValue(/^[a-z2-9]{8}$/);
    await expect(dialog.getByRole("button", { name: "Randomize" })).toBeEnabled();
});

// Share as Link sends a randomized roster as its seed and options; opened
// in a fresh browser on the same ROM, it gives zembrit randomize's bytes.
test("a randomized roster's link carries the seed, and a fresh browser gets zembrit's bytes from it", async ({ page, browser }, testInfo) => {
    const file = (name: string) => testInfo.outputPath(name);
    const rom = Rom({ stats: Stats(10) });
    const dialog = await OpenDialogOver(page, rom, file("game.nes"));
    await dialog.getByLabel("Seed:").fill("seed 4417");
    await dialog.getByLabel("Options as text:").fill("mode=keep-totals;stats=Punch,Kick,Throw,Defense");
    await dialog.getByRole("button", { name: "Randomize" }).click();
    await Settled(page);
    await page.getByRole("button", { name: "Share as Link" }).click();
    const link = await page.getByRole("dialog", { name: "Share as Link" }).getByLabel("Link", { exact: true }).inputValue();
    // "seed 4417" as UTF-8 in hexadecimal, then the options' line.
    expect(link).toMatch(/#zembrit1\.262160\.[0-9A-F]{8}\.seed\.736565642034343137\.mode=keep-totals;stats=Punch,Kick,Throw,Defense$/);
    expect(link.length).toBeLessThan(120 + new URL(link).origin.length);

    const fresh = await browser.newContext();
    const other = await fresh.newPage();
    await other.addInitScript(() => {
        delete (window as unknown as { showOpenFilePicker?: unknown }).showOpenFilePicker;
    });
    await other.goto(link);
    await expect(other.locator("body")).toHaveAttribute("data-ready", "true");
    await expect(other.getByRole("status")).toContainText("This link randomizes the stats from the seed seed 4417, for a ROM of 262160 bytes");
    await LoadRom(other, rom, "my copy.nes");
    await expect(other.getByRole("status")).toContainText("Stat changes applied from the link: ");
    expect(Zembrit("randomize", file("game.nes"), "--seed", "seed 4417", "--options", "mode=keep-totals;stats=Punch,Kick,Throw,Defense",
        "-o", file("zembrit.nes")).status).toBe(0);
    await other.getByRole("button", { name: "Export Table" }).click();
    const download = other.waitForEvent("download");
    await other.getByRole("dialog").getByRole("button", { name: "CSV table (*.csv)" }).click();
    expect(fs.readFileSync(await (await download).path()).toString()).toBe(Zembrit("export", file("zembrit.nes")).out.toString());
    await fresh.close();
});

// A preset is the options' line under a name, kept in the browser and
// chosen again by name.
test("presets are saved by name and chosen again", async ({ page }) => {
    await OpenPage(page);
    await LoadRom(page, Rom());
    await page.getByRole("button", { name: "Randomize Stats" }).click();
    const dialog = page.getByRole("dialog", { name: "Randomize Stats" });
    await dialog.getByLabel("Options as text:").fill("mode=shuffle;stats=HP,Speed");
    await dialog.getByRole("button", { name: "Save As Preset" }).click();
    const naming = page.getByRole("dialog", { name: "Save As Preset" });
    await naming.getByLabel("Name of the preset:").fill("quick shuffle");
    await naming.getByRole("button", { name: "OK" }).click();
    await dialog.getByLabel("Options as text:").fill("mode=free");
    await dialog.getByLabel("Preset:").selectOption("quick shuffle");
    await expect(dialog.getByLabel("Options as text:")).toHaveValue("mode=shuffle;stats=HP,Speed");
    await dialog.getByRole("button", { name: "Cancel" }).click();
    await page.reload();
    await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
    await LoadRom(page, Rom());
    await page.getByRole("button", { name: "Randomize Stats" }).click();
    await expect(dialog.getByLabel("Preset:").locator("option")).toHaveText(["(none)", "quick shuffle"]);
});
