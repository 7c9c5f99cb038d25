// A ROM dropped on the page, the desktop's keys, and the About box.
import AxeBuilder from "@axe-core/playwright";
import { expect, test } from "@playwright/test";
import fs from "node:fs";
import { Field, OpenPage, Rom, StatOffsets } from "./page_fixture";

test("a dropped ROM opens, and Ctrl+S saves the team shown", async ({ page }) => {
    const rom = Rom();
    await OpenPage(page);
    await page.evaluate((data) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([new Uint8Array(data)], "dropped.nes"));
        document.getElementById("drop-zone")?.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, [...rom]);
    await expect(page.locator("#rom-name")).toHaveText("dropped.nes");
    const defense = Field(page, "Wrestler", 4, "Defense");
    await defense.fill("0");
    await defense.press("Tab");
    const download = page.waitForEvent("download");
    await page.keyboard.press("Control+s");
    const expected = Buffer.from(rom);
    expected[StatOffsets[3] + 4] = 0;
    expect(fs.readFileSync(await (await download).path()).equals(expected)).toBe(true);
    await expect(page).toHaveTitle("dropped.nes \u2014 Zembrit Editor");
});

test("About says the version and the licence, and passes axe", async ({ page }) => {
    await OpenPage(page);
    await page.getByRole("button", { name: "About Zembrit Editor" }).click();
    const about = page.getByRole("dialog");
    await expect(about).toContainText("Zembrit Editor 0.1.0");
    await expect(about).toContainText("MIT License.");
    const found = await new AxeBuilder({ page }).analyze();
    expect(found.violations.filter((v) => v.impact === "serious" || v.impact === "critical").map((v) => v.id)).toEqual([]);
    await about.getByRole("button", { name: "OK" }).click();
    await expect(about).toBeHidden();
});

test("the manifest makes the page installable", async ({ page, request }) => {
    await OpenPage(page);
    const href = await page.locator('link[rel="manifest"]').getAttribute("href");
    const manifest = await (await request.get(href as string)).json();
    expect(manifest.name).toBe("Zembrit Editor");
    expect(manifest.display).toBe("standalone");
    const large = manifest.icons.find((icon: { sizes: string }) => Number(icon.sizes.split("x")[0]) >= 144);
    expect((await request.get(large.src)).ok()).toBe(true);
});
