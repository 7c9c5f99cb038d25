// The page on a phone (touch, 390 to 412 CSS pixels wide), at the narrowest
// width it is made for, and on a desktop zoomed to 200 %: every command and
// dialog in reach, nothing wider than the screen, and a finger's room for
// every control. The main paths run as on a desktop.
import { devices, expect, type Page, test } from "@playwright/test";
import fs from "node:fs";
import { Field, LoadRom, OpenPage, Rom, Settled, StatOffsets } from "./page_fixture";
import { MakePatch, Zembrit } from "./zembrit_runner";

// Playwright runs the page in Chromium alone here: an iPhone's screen and
// touch, without its engine (WebKit runs in its own stage).
function Shape(name: string) {
    const { defaultBrowserType: _engine, ...shape } = devices[name];
    return shape;
}

const Shapes = [
    { name: "a Pixel 7", use: Shape("Pixel 7"), touch: true },
    { name: "an iPhone 13", use: Shape("iPhone 13"), touch: true },
    { name: "a 320-pixel phone", use: { ...Shape("Pixel 7"), viewport: { width: 320, height: 640 } }, touch: true },
    { name: "a desktop at 200 % zoom", use: { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 }, touch: false },
];

// Nothing on the page is wider than the screen: only the areas made to
// scroll (the overview's table) scroll, inside themselves.
async function ExpectNoSidewaysScroll(page: Page): Promise<void> {
    const widths = await page.evaluate(() => ({ page: document.documentElement.scrollWidth, screen: window.innerWidth }));
    expect(widths.page).toBeLessThanOrEqual(widths.screen);
}

// Every control that shows is at least 44 by 44 CSS pixels; a check box's
// or a radio button's is its label, which a tap on it toggles.
async function ExpectFingerRoom(page: Page, within: string): Promise<void> {
    const small = await page.evaluate((within) => [...document.querySelectorAll<HTMLElement>(`${within} button, ${within} select, ${within} input`)]
        .filter((control) => control.getClientRects().length > 0 && !(control instanceof HTMLInputElement && control.type === "file"))
        .map((control) => {
            const toggled = control instanceof HTMLInputElement && (control.type === "checkbox" || control.type === "radio");
            const target = toggled ? control.closest("label") ?? control : control;
            return { id: control.id || control.textContent, box: target.getBoundingClientRect() };
        })
        .filter(({ box }) => box.width < 44 - 0.5 || box.height < 44 - 0.5)
        .map(({ id, box }) => `${id}: ${Math.round(box.width)}×${Math.round(box.height)}`), within);
    expect(small).toEqual([]);
}

// A dialog lies within the screen, and scrolls inside where it is taller.
async function ExpectDialogFits(page: Page, name: string): Promise<void> {
    const box = (await page.getByRole("dialog", { name }).boundingBox())!;
    const viewport = page.viewportSize()!;
    expect(box.x).toBeGreaterThanOrEqual(0);
    expect(box.y).toBeGreaterThanOrEqual(0);
    expect(box.x + box.width).toBeLessThanOrEqual(viewport.width);
    expect(box.y + box.height).toBeLessThanOrEqual(viewport.height);
}

for (const shape of Shapes) {
    test.describe(`on ${shape.name}`, () => {
        test.use(shape.use);

        test("load, edit, save, apply two patches and commit a value in the overview", async ({ page }, testInfo) => {
            const file = (name: string) => testInfo.outputPath(name);
            const base = Rom();
            fs.writeFileSync(file("game.nes"), base);
            MakePatch(file, "game.nes", base, "hp.ips", [[StatOffsets[0], 200]]);
            MakePatch(file, "game.nes", base, "day.ips", [[StatOffsets[15] + 7, 9]]);
            await OpenPage(page);
            await LoadRom(page, base);
            await Settled(page);
            await ExpectNoSidewaysScroll(page);
            if (shape.touch) await ExpectFingerRoom(page, "body");

            const kick = Field(page, "Wrestler", 2, "Kick");
            await kick.fill("66");
            await kick.press("Tab");
            const download = page.waitForEvent("download");
            await page.getByRole("button", { name: "Save Current" }).click();
            const saved = Buffer.from(base);
            saved[StatOffsets[1] + 2] = 66;
            expect(fs.readFileSync(await (await download).path()).equals(saved)).toBe(true);

            const chooser = page.waitForEvent("filechooser");
            await page.getByRole("button", { name: "Apply Patches" }).click();
            await (await chooser).setFiles([file("hp.ips"), file("day.ips")]);
            await ExpectDialogFits(page, "Apply Patches");
            if (shape.touch) await ExpectFingerRoom(page, "#apply-dialog");
            const patched = page.waitForEvent("download");
            await page.getByRole("dialog", { name: "Apply Patches" }).getByRole("button", { name: "Apply" }).click();
            // On the ROM as saved, its edit in it.
            fs.writeFileSync(file("saved.nes"), saved);
            expect(Zembrit("apply", file("hp.ips"), file("day.ips"), file("saved.nes"), "-o", file("z.nes"), "--force", "--no-backup").status).toBe(0);
            expect(fs.readFileSync(await (await patched).path()).equals(fs.readFileSync(file("z.nes")))).toBe(true);
            await expect(Field(page, "Wrestler", 1, "HP")).toHaveValue("200");

            await page.getByRole("button", { name: "Roster Overview" }).click();
            const cell = page.getByRole("table", { name: "Roster Overview" }).getByRole("textbox", { name: "Punch of Wrestler 2", exact: true });
            await cell.fill("12");
            await cell.press("Enter");
            await expect(Field(page, "Wrestler", 2, "Punch")).toHaveValue("12");
            await ExpectNoSidewaysScroll(page);
        });

        test("every dialog fits the screen, and its buttons can be reached", async ({ page }) => {
            await OpenPage(page);
            await LoadRom(page, Rom());
            await page.getByRole("button", { name: "Adjust Stats" }).click();
            await ExpectDialogFits(page, "Adjust Stats");
            if (shape.touch) await ExpectFingerRoom(page, "#adjust-dialog");
            await page.getByRole("dialog", { name: "Adjust Stats" }).getByRole("button", { name: "Cancel" }).click();
            const hp = Field(page, "Wrestler", 1, "HP");
            await hp.fill("1");
            await hp.press("Tab");
            await page.getByRole("button", { name: "Share as Link" }).click();
            await ExpectDialogFits(page, "Share as Link");
            await page.getByRole("dialog", { name: "Share as Link" }).getByRole("button", { name: "OK" }).click();
            await page.getByRole("button", { name: "ROM Information" }).click();
            await ExpectDialogFits(page, "ROM Information");
            await page.getByRole("dialog", { name: "ROM Information" }).getByRole("button", { name: "OK" }).click();
            await page.getByRole("button", { name: "About Zembrit Editor" }).click();
            const about = page.getByRole("dialog");
            const box = (await about.boundingBox())!;
            expect(box.y + box.height).toBeLessThanOrEqual(page.viewportSize()!.height);
            await about.getByRole("button", { name: "OK" }).click();
        });
    });
}
