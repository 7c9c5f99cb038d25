// A hack shared as a link, opened in a fresh browser with the same ROM and
// with another, and links that hold anything but well-formed changes.
import { expect, type Page, test } from "@playwright/test";
import { Field, LoadRom, OpenPage, Rom, Stats } from "./page_fixture";

test.use({ permissions: ["clipboard-read", "clipboard-write"] });

async function OpenLink(page: Page, link: string): Promise<void> {
    await page.addInitScript(() => {
        delete (window as unknown as { showOpenFilePicker?: unknown }).showOpenFilePicker;
    });
    await page.goto(link);
    await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
}

test("a shared link gives the same changes, marked and unsaved, to whoever loads the same ROM", async ({ page, browser, baseURL }) => {
    const stats = Stats(41);
    const rom = Rom({ stats });
    await OpenPage(page);
    await LoadRom(page, rom);
    for (const [member, stat, value] of [[1, "HP", "7"], [3, "Defense", "8"]] as const) {
        const field = Field(page, "Wrestler", member, stat);
        await field.fill(value);
        await field.press("Tab");
    }
    await page.getByRole("button", { name: "Share as Link" }).click();
    const dialog = page.getByRole("dialog", { name: "Share as Link" });
    const link = await dialog.getByLabel("Link", { exact: true }).inputValue();
    expect(link.startsWith(`${baseURL}#zembrit1.262160.`)).toBe(true);
    await dialog.getByRole("button", { name: "Copy Link" }).click();
    await expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toBe(link);

    const fresh = await browser.newContext();
    const other = await fresh.newPage();
    await OpenLink(other, link);
    await expect(other.getByRole("status")).toContainText("Stat changes in this link: 2, for a ROM of 262160 bytes with CRC32");
    await LoadRom(other, rom, "my copy.nes");
    await expect(other.getByRole("status")).toHaveText("Stat changes applied from the link: 2. They are marked, and nothing is saved until you save.");
    await expect(Field(other, "Wrestler", 1, "HP")).toHaveValue("7");
    await expect(Field(other, "Wrestler", 1, "HP")).toHaveAttribute("title", `original ${stats[0]}`);
    await expect(Field(other, "Wrestler", 3, "Defense")).toHaveValue("8");
    await expect(Field(other, "Wrestler", 2, "HP")).toHaveValue(String(stats[8]));
    await expect(other).toHaveTitle("*my copy.nes \u2014 Zembrit Editor");
    expect(new URL(other.url()).hash).toBe("");
    await fresh.close();
});

test("a link made for another ROM is refused with the expected and found checksums", async ({ page }) => {
    const base = Rom({ stats: Stats(42) });
    await OpenPage(page);
    await LoadRom(page, base);
    const hp = Field(page, "Wrestler", 1, "HP");
    await hp.fill("9");
    await hp.press("Tab");
    await page.getByRole("button", { name: "Share as Link" }).click();
    const link = await page.getByRole("dialog").getByLabel("Link", { exact: true }).inputValue();

    const other = Rom({ stats: Stats(42), seed: 99 });
    const second = await page.context().newPage();
    await OpenLink(second, link);
    await LoadRom(second, other, "other.nes");
    await expect(second.getByRole("alert")).toContainText(/^the shared link was made for another ROM: it expects 262160 bytes with CRC32 [0-9A-F]{8}, and other\.nes has 262160 bytes with CRC32 [0-9A-F]{8}, or 262144 bytes with CRC32 [0-9A-F]{8} without its 16-byte header$/);
    await expect(Field(second, "Wrestler", 1, "HP")).toHaveValue(String(Stats(42)[0]));
    await expect(second).toHaveTitle("other.nes \u2014 Zembrit Editor");
});

const Hostile = [
    { fragment: "#zembrit1.262160", says: "This link is cut short or damaged, so nothing was applied" },
    { fragment: "#zembrit1.262160.4A234EC2.1:100", says: "This link sets Wrestler 1 Punch to 100, outside its range of 0 to 99, so nothing was applied" },
    { fragment: "#zembrit1.262160.4A234EC2.3:1,3:2", says: "This link changes Wrestler 1 Throw twice, so nothing was applied" },
    { fragment: `#zembrit1.262160.4A234EC2.${"0:1,".repeat(2000)}0:1`, says: "This link is longer than 4096 characters, far more than one ROM's changes take, so nothing was applied" },
    { fragment: "#zembrit1.262160.4A234EC2.0:1%3Cscript%3E", says: "This link is cut short or damaged, so nothing was applied" },
];

for (const hostile of Hostile) {
    test(`a hostile link is refused: ${hostile.says.slice(10, 40)} (${hostile.fragment.length} characters)`, async ({ page }) => {
        await OpenLink(page, `./${hostile.fragment}`);
        await expect(page.getByRole("alert")).toHaveText(hostile.says);
        await LoadRom(page, Rom());
        await expect(page.getByRole("status")).not.toContainText("applied");
        await expect(page.getByRole("button", { name: "Undo" })).toBeDisabled();
    });
}

for (const language of ["English", "Français"]) {
    test(`the Share as Link dialog passes axe in ${language}`, async ({ page }) => {
        const { default: AxeBuilder } = await import("@axe-core/playwright");
        await OpenPage(page);
        await LoadRom(page, Rom());
        const hp = Field(page, "Wrestler", 1, "HP");
        await hp.fill("1");
        await hp.press("Tab");
        await page.locator("#language").selectOption({ label: language });
        await page.locator("#ShareButton").click();
        await expect(page.locator("#share-dialog")).toBeVisible();
        await expect(page.locator("#share-title")).toHaveText(language === "Français" ? "Partager par lien" : "Share as Link");
        const found = await new AxeBuilder({ page }).include("#share-dialog").analyze();
        expect(found.violations.filter((v) => v.impact === "serious" || v.impact === "critical").map((v) => v.id)).toEqual([]);
    });
}
