// Work that survives a closed tab: the changes not saved are journaled in
// the browser, and the next tab asks about them as the window does; a
// running tab's journal is nobody else's, and Discard drops one for good.
import { expect, type Page, test } from "@playwright/test";
import { Field, LoadRom, OpenPage, Rom, Settled, Stats } from "./page_fixture";

// The number of journals the page keeps, once the last change is in one.
async function Journals(page: Page): Promise<number> {
    return page.evaluate(() => new Promise<number>((resolve, reject) => {
        const opened = indexedDB.open("zembrit-editor-recovery");
        opened.onerror = () => reject(opened.error);
        opened.onsuccess = () => {
            const db = opened.result;
            if (!db.objectStoreNames.contains("journals")) return resolve(0);
            const count = db.transaction("journals").objectStore("journals").count();
            count.onsuccess = () => resolve(count.result);
            count.onerror = () => reject(count.error);
        };
    }));
}

async function EditHp(page: Page, value: string): Promise<void> {
    const hp = Field(page, "Wrestler", 1, "HP");
    await hp.fill(value);
    await hp.press("Tab");
}

test("a closed tab's changes are asked about in the next, and recovered as one unsaved step once their ROM is open", async ({ context }) => {
    const rom = Rom({ stats: Stats(6) });
    const first = await context.newPage();
    await OpenPage(first);
    await LoadRom(first, rom);
    await EditHp(first, "200");
    await expect.poll(() => Journals(first)).toBe(1);
    await first.close();  // mid-edit, no save

    const second = await context.newPage();
    await OpenPage(second);
    const question = second.getByRole("dialog");
    await expect(question).toContainText(/Zembrit Editor closed before the changes to game\.nes were saved \(Wrestler; at .+\)\. Recover them\?/);
    await question.getByRole("button", { name: "Recover" }).click();
    await expect(second.getByRole("status")).toHaveText("Load game.nes to recover its changes: they go in as soon as it is open.");
    await LoadRom(second, rom);
    await expect(Field(second, "Wrestler", 1, "HP")).toHaveValue("200");
    await expect(second.getByRole("status")).toHaveText("The changes to game.nes are recovered and not saved yet.");
    await expect(second.getByRole("button", { name: "Undo" })).toHaveAttribute("title", "Undo Recover Changes");
    await expect(second).toHaveTitle(/^\*game\.nes/);
    // This tab's journal holds them now, and the closed tab's is gone.
    await expect.poll(() => Journals(second)).toBe(1);
});

test("a running tab's journal is offered to no other; once it is closed, opening its ROM asks, and Discard drops it", async ({ context }) => {
    const rom = Rom({ stats: Stats(7) });
    const first = await context.newPage();
    await OpenPage(first);
    await LoadRom(first, rom);
    await EditHp(first, "201");
    await expect.poll(() => Journals(first)).toBe(1);

    const second = await context.newPage();
    await OpenPage(second);
    await LoadRom(second, rom);
    await Settled(second);
    await expect(second.getByRole("dialog")).toBeHidden();
    await first.close();

    await LoadRom(second, rom);
    const question = second.getByRole("dialog");
    await expect(question).toContainText("Zembrit Editor closed before the changes to game.nes were saved (Wrestler; at ");
    await question.getByRole("button", { name: "Discard" }).click();
    await Settled(second);
    await expect(Field(second, "Wrestler", 1, "HP")).not.toHaveValue("201");
    await expect.poll(() => Journals(second)).toBe(0);

    const third = await context.newPage();
    await OpenPage(third);
    await Settled(third);
    await expect(third.getByRole("dialog")).toBeHidden();
});
