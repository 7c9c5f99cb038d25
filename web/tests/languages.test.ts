// The five languages, the browser's choice, light and dark, and what axe
// finds in each.
import AxeBuilder from "@axe-core/playwright";
import { expect, type Page, test } from "@playwright/test";
import { LoadRom, OpenPage, Rom } from "./page_fixture";

// The glossary's words for Save Current and the first team.
const Words = [
    { language: "English", tag: "en", save: "Save Current", team: "Wrestler", load: "Load Rom" },
    { language: "Español", tag: "es", save: "Guardar equipo", team: "Luchador", load: "Cargar ROM" },
    { language: "Português (Brasil)", tag: "pt-BR", save: "Salvar equipe", team: "Luta-livre", load: "Carregar ROM" },
    { language: "Français", tag: "fr", save: "Enregistrer l’équipe", team: "Catcheur", load: "Charger la ROM" },
    { language: "Deutsch", tag: "de", save: "Team speichern", team: "Wrestler", load: "ROM laden" },
    { language: "日本語", tag: "ja", save: "表示中のチームを保存", team: "レスラー", load: "ROMを開く" },
];

async function SeriousViolations(page: Page): Promise<string[]> {
    const found = await new AxeBuilder({ page }).analyze();
    return found.violations
        .filter((v) => v.impact === "serious" || v.impact === "critical")
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

for (const words of Words) {
    test(`in ${words.language} the form shows its words and passes axe`, async ({ page }) => {
        await OpenPage(page);
        await LoadRom(page, Rom());
        await page.locator("#language").selectOption({ label: words.language });
        await expect(page.locator("html")).toHaveAttribute("lang", words.tag);
        await expect(page.getByRole("button", { name: words.save })).toBeVisible();
        await expect(page.getByRole("button", { name: words.load })).toBeVisible();
        await expect(page.locator("#TeamSelect option").first()).toHaveText(words.team);
        await expect(page.getByRole("spinbutton", { name: new RegExp(`^${words.team}`) })).toHaveCount(32);
        // Every character as the catalogue means it: no reference left undecoded.
        await page.getByRole("button", { name: /Roster Overview|Resumen de los combatientes|Visão geral|Vue d’ensemble|Übersicht|選手の一覧/ }).click();
        expect(await page.locator("body").innerText()).not.toMatch(/&#|#x[0-9a-f]+;/i);
        expect(await SeriousViolations(page)).toEqual([]);
        // The choice stays for the next visit.
        await page.reload();
        await expect(page.getByRole("button", { name: words.save })).toBeVisible();
    });
}

test.describe("with the browser set to Japanese", () => {
    test.use({ locale: "ja-JP" });
    test("the page speaks Japanese without being asked", async ({ page }) => {
        await OpenPage(page);
        await expect(page.getByRole("button", { name: "表示中のチームを保存" })).toBeVisible();
        await expect(page.locator("#language")).toHaveValue("ja");
    });
});

test.describe("in the dark", () => {
    test.use({ colorScheme: "dark" });
    test("the marks stay readable and axe finds nothing serious", async ({ page }) => {
        const stats = new Uint8Array(128).fill(5);
        stats[5] = 20;  // a kept Speed
        await OpenPage(page);
        await LoadRom(page, Rom({ stats }));
        const hp = page.getByRole("spinbutton", { name: "Wrestler, member 1, HP" });
        await hp.fill("9");
        await hp.press("Tab");
        const background = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
        expect(background).toBe("rgb(30, 31, 34)");
        expect(await SeriousViolations(page)).toEqual([]);
    });
});
