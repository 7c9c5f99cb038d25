// After one visit the page works with no network, and it never asks any
// other origin for anything.
import { expect, test } from "@playwright/test";
import { Field, LoadRom, OpenPage, Rom } from "./page_fixture";

test("loaded once, the page opens and edits a ROM offline, in the language it was used in", async ({ page, context }) => {
    await OpenPage(page);
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
    });
    await expect.poll(() => page.evaluate(() => navigator.serviceWorker.controller !== null || location.reload())).toBe(true);
    await page.getByLabel("Language").selectOption({ label: "Deutsch" });
    await expect(page.getByRole("button", { name: "Team speichern" })).toBeVisible();
    await context.setOffline(true);
    await page.reload();
    await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
    await expect(page.getByRole("button", { name: "Team speichern" })).toBeVisible();
    await page.evaluate(() => {
        delete (window as unknown as { showOpenFilePicker?: unknown }).showOpenFilePicker;
    });
    const chooser = page.waitForEvent("filechooser");
    await page.getByRole("button", { name: "ROM laden" }).click();
    await (await chooser).setFiles({ name: "game.nes", mimeType: "application/octet-stream", buffer: Buffer.from(Rom()) });
    const hp = page.getByRole("spinbutton", { name: "Wrestler, Mitglied 1, LP" });
    await hp.fill("42");
    await hp.press("Tab");
    await expect(hp).toHaveValue("42");
    await page.getByLabel("Sprache").selectOption({ label: "English" });
    await expect(page.getByRole("button", { name: "Save Current" })).toBeVisible();
    // A language never used before cannot come: the page stays in its own,
    // and the menu says so.
    await page.getByLabel("Language").selectOption({ label: "Français" });
    await expect(page.getByRole("alert")).toHaveText(
        "Français cannot be shown: its texts could not be loaded, because the page's server cannot be reached (this computer may be offline).");
    await expect(page.getByLabel("Language")).toHaveValue("en");
    await expect(page.getByRole("button", { name: "Save Current" })).toBeVisible();
});

test("no request leaves the page's origin", async ({ page, baseURL }) => {
    const origins = new Set<string>();
    page.on("request", (request) => {
        const url = new URL(request.url());
        if (url.protocol !== "blob:" && url.protocol !== "data:") origins.add(url.origin);
    });
    await OpenPage(page);
    await LoadRom(page, Rom());
    const hp = Field(page, "Wrestler", 1, "HP");
    await hp.fill("42");
    await hp.press("Tab");
    const download = page.waitForEvent("download");
    await page.getByRole("button", { name: "Save Current" }).click();
    await download;
    for (const language of ["Español", "Português (Brasil)", "Français", "Deutsch", "日本語"]) {
        await page.locator("#language").selectOption({ label: language });
    }
    await page.locator("#about-button").click();
    await page.getByRole("dialog").getByRole("button").click();
    expect([...origins]).toEqual([new URL(baseURL as string).origin]);
    const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute("content");
    expect(policy).toContain("default-src 'self'");
    // The server sends it too, with what only a header can say.
    const response = await page.request.get("./");
    expect(response.headers()["content-security-policy"]).toBe(`${policy}; frame-ancestors 'none'`);
});
