// The roster overview and its chart, as a person uses them.
import AxeBuilder from "@axe-core/playwright";
import { expect, type Page, test } from "@playwright/test";
import fs from "node:fs";
import { Field, LoadRom, OpenPage, Rom, Stats } from "./page_fixture";

test.use({ permissions: ["clipboard-read", "clipboard-write"] });

async function OpenOverview(page: Page, stats: Uint8Array): Promise<void> {
    await OpenPage(page);
    await LoadRom(page, Rom({ stats }));
    await page.getByRole("button", { name: "Roster Overview" }).click();
    await expect(page.getByRole("table", { name: "Roster Overview" })).toBeVisible();
}

function Cell(page: Page, name: string) {
    return page.getByRole("table", { name: "Roster Overview" }).getByRole("textbox", { name, exact: true });
}

function FighterRows(page: Page) {
    return page.getByRole("table", { name: "Roster Overview" }).locator("tbody th");
}

test("the overview sorts by a column and filters by team", async ({ page }) => {
    const stats = Stats(31);
    await OpenOverview(page, stats);
    await expect(FighterRows(page)).toHaveCount(16);
    const hp = (r: number) => Math.min(stats[r * 8], 255);
    const names = ["Wrestler", "Street Fighter", "Kung Fu Fighter", "Judo Fighter"];
    const order = Array.from({ length: 16 }, (_, r) => r).sort((a, b) => hp(a) - hp(b) || a - b);
    await page.getByRole("button", { name: /^HP( [▲▼])?$/ }).click();
    await expect(FighterRows(page).first()).toHaveText(`${names[Math.floor(order[0] / 4)]} ${(order[0] % 4) + 1}`);
    await page.getByRole("button", { name: /^HP( [▲▼])?$/ }).click();
    await expect(FighterRows(page).first()).toHaveText(`${names[Math.floor(order[15] / 4)]} ${(order[15] % 4) + 1}`);
    await page.getByLabel("Show:").selectOption({ label: "Judo Fighter" });
    await expect(FighterRows(page)).toHaveCount(4);
    await expect(FighterRows(page).filter({ hasText: "Wrestler" })).toHaveCount(0);
});

test("Enter commits a typed value, and the chart's bar follows it", async ({ page }) => {
    const stats = Stats(32);
    await OpenOverview(page, stats);
    await page.getByLabel("Chart:", { exact: true }).selectOption({ label: "Punch" });
    const punch = Cell(page, "Punch of Wrestler 2");
    await punch.fill("12");
    await expect(Field(page, "Wrestler", 2, "Punch")).toHaveValue(String(stats[9]));  // not before Enter
    await punch.press("Enter");
    await expect(Field(page, "Wrestler", 2, "Punch")).toHaveValue("12");
    await expect(page.getByRole("button", { name: "Undo" })).toHaveAttribute("title", "Undo Punch of Wrestler 2");
    const bar = page.locator('#chart rect[data-record="1"]');
    await expect(bar.locator("title")).toHaveText("Wrestler 2: 12");
    const tallest = Math.max(12, stats[9], ...Array.from({ length: 16 }, (_, r) => (r === 1 ? 0 : Math.min(stats[r * 8 + 1], 99))));
    expect(Number(await bar.getAttribute("height"))).toBeCloseTo((204 * 12) / tallest, 1);
    await expect(page.locator('#chart rect[data-original="1"]')).toHaveCount(1);
    await expect(Cell(page, "Punch of Wrestler 2")).toHaveAttribute("title", `original ${stats[9]}`);
});

test("a block pasted from the clipboard changes exactly those cells, as one step, or nothing", async ({ page }) => {
    const stats = Stats(33);
    await OpenOverview(page, stats);
    await page.evaluate(() => navigator.clipboard.writeText("1\t2\n3\t4\n"));
    await Cell(page, "HP of Wrestler 1").focus();
    await page.keyboard.press("Control+v");
    await expect(Field(page, "Wrestler", 1, "HP")).toHaveValue("1");
    await expect(Field(page, "Wrestler", 1, "Punch")).toHaveValue("2");
    await expect(Field(page, "Wrestler", 2, "HP")).toHaveValue("3");
    await expect(Field(page, "Wrestler", 2, "Punch")).toHaveValue("4");
    await expect(Field(page, "Wrestler", 1, "Kick")).toHaveValue(String(stats[2]));
    await expect(Field(page, "Wrestler", 3, "HP")).toHaveValue(String(stats[16]));
    await expect(page.getByRole("button", { name: "Undo" })).toHaveAttribute("title", "Undo Paste");

    await page.evaluate(() => navigator.clipboard.writeText("5\t200"));
    await Cell(page, "HP of Wrestler 3").focus();
    await page.keyboard.press("Control+v");
    await expect(page.getByRole("alert")).toHaveText('Punch of Wrestler 3: "200" is not a number from 0 to 99; nothing was pasted');
    await expect(Field(page, "Wrestler", 3, "HP")).toHaveValue(String(stats[16]));

    await page.getByRole("button", { name: "Undo" }).click();
    for (const [member, stat, value] of [[1, "HP", stats[0]], [1, "Punch", stats[1]], [2, "HP", stats[8]], [2, "Punch", stats[9]]] as const) {
        await expect(Field(page, "Wrestler", member, stat)).toHaveValue(String(value));
    }
});

test("the chart exports as a PNG", async ({ page }) => {
    await OpenOverview(page, Stats(34));
    const download = page.waitForEvent("download");
    await page.getByRole("button", { name: "Export Chart" }).click();
    const saved = await download;
    expect(saved.suggestedFilename()).toBe("game.png");
    const bytes = fs.readFileSync(await saved.path());
    expect(bytes.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]))).toBe(true);
    expect(bytes.readUInt32BE(16)).toBe(720);
});

for (const [language, scheme] of [["English", "light"], ["日本語", "dark"]] as const) {
    test(`the overview passes axe in ${language}, ${scheme}`, async ({ page }) => {
        await page.emulateMedia({ colorScheme: scheme });
        const stats = Stats(35);
        stats[5] = 20;
        await OpenOverview(page, stats);
        await page.locator("#language").selectOption({ label: language });
        await expect(page.locator("#overview-section h2")).not.toHaveText(language === "日本語" ? "Roster Overview" : "");
        const found = await new AxeBuilder({ page }).include("#overview-section").analyze();
        expect(found.violations.filter((v) => v.impact === "serious" || v.impact === "critical").map((v) => `${v.id} ${v.nodes[0]?.target}`)).toEqual([]);
    });
}
