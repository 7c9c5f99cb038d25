// The copies kept in the browser before a file's first save: kept only once
// stored, asked about when they cannot be, listed from small records, and
// none lost when the page moves them from the store an older page used.
import { expect, type Page, test } from "@playwright/test";
import { readFileSync } from "node:fs";
import { FileBytes, OfferFile } from "./origin_files";
import { Field, OpenPage, Rom, Settled, StatOffsets, Stats } from "./page_fixture";

async function EditAndSave(page: Page, value: string): Promise<void> {
    const hp = Field(page, "Wrestler", 1, "HP");
    await hp.fill(value);
    await hp.press("Tab");
    await page.getByRole("button", { name: "Save Current" }).click();
}

async function Load(page: Page, bytes: Uint8Array, name: string): Promise<void> {
    await OfferFile(page, bytes, name);
    await page.getByRole("button", { name: "Load Rom" }).click();
    await Settled(page);
}

// From now on the browser refuses to store anything more, as a full disk does.
async function FillStorage(page: Page, full: boolean): Promise<void> {
    await page.evaluate((full) => {
        const store = IDBObjectStore.prototype as unknown as { zembritPut?: IDBObjectStore["put"]; put: IDBObjectStore["put"] };
        store.zembritPut ??= store.put;
        store.put = full
            ? function () { throw new DOMException("The quota has been exceeded.", "QuotaExceededError"); }
            : store.zembritPut;
    }, full);
}

test("a backup that cannot be stored is asked about at every save until the user saves without one", async ({ page }) => {
    const rom = Rom({ stats: Stats(5) });
    await OpenPage(page, { picker: true });
    await Load(page, rom, "full.nes");
    await FillStorage(page, true);
    const question = page.getByRole("dialog");
    const asked = "No backup of full.nes could be kept in this browser: the browser's storage for this page is full. Save without a backup?";

    for (const round of [1, 2]) {
        await EditAndSave(page, String(10 + round));
        await expect(question, `round ${round}`).toContainText(asked);
        await question.getByRole("button", { name: "Cancel" }).click();
        expect((await FileBytes(page, "full.nes")).equals(Buffer.from(rom))).toBe(true);
        await expect(page).toHaveTitle(/^\*full\.nes/);
    }
    const backups = page.getByRole("region", { name: "Backups kept in this browser" });
    await expect(backups.getByRole("listitem")).toHaveText(["No backups yet."]);

    await page.getByRole("button", { name: "Save Current" }).click();
    await question.getByRole("button", { name: "Save Without Backup" }).click();
    await Settled(page);
    await expect(page.getByRole("status")).toHaveText("Wrestler saved into full.nes.");
    expect((await FileBytes(page, "full.nes"))[StatOffsets[0]]).toBe(12);
    // The answer holds for this file while it is open.
    await EditAndSave(page, "13");
    await Settled(page);
    await expect(page.getByRole("status")).toHaveText("Wrestler saved into full.nes.");
    await expect(question).toBeHidden();
    expect((await FileBytes(page, "full.nes"))[StatOffsets[0]]).toBe(13);
});

test("where the browser's storage is short, the oldest backups of other ROMs make room, and the user is told which", async ({ page }) => {
    await OpenPage(page, { picker: true });
    for (const name of ["old.nes", "older.nes"]) {
        await Load(page, Rom({ seed: name.length }), name);
        await EditAndSave(page, "40");
        await expect(page.getByRole("status")).toHaveText(`Wrestler saved into ${name}.`);
    }
    // Room for three copies, as the browser estimates it: what is stored is
    // the copies kept.
    await page.evaluate(() => {
        navigator.storage.estimate = () => new Promise((resolve, reject) => {
            const request = indexedDB.open("zembrit-editor-backups");
            request.onsuccess = () => {
                const records = request.result.transaction("records").objectStore("records").getAll();
                records.onsuccess = () => {
                    const usage = (records.result as Array<{ size: number }>).reduce((sum, r) => sum + r.size, 0);
                    request.result.close();
                    resolve({ usage, quota: 3 * 262160 + 4 * 1024 * 1024 + 1000 });
                };
            };
            request.onerror = () => reject(request.error);
        });
    });
    for (const name of ["new.nes", "newer.nes"]) {
        await Load(page, Rom({ seed: 3 + name.length }), name);
        await EditAndSave(page, "41");
        await Settled(page);
    }
    await expect(page.getByRole("status")).toHaveText(/^Wrestler saved into newer\.nes\.\nTo make room for its backup, the oldest backups of other ROMs were deleted from this browser: old-[0-9a-f]{8}-\d{8}T\d{6}Z\.nes\.$/);
    const backups = page.getByRole("region", { name: "Backups kept in this browser" });
    await expect(backups.getByRole("button", { name: /^Download/ })).toHaveCount(3);
    await expect(backups.getByRole("button", { name: /^Download old-/ })).toHaveCount(0);
});

test("the copies an older page kept in its store are moved over whole, and the old store goes", async ({ page }, testInfo) => {
    const rom = Rom({ stats: Stats(6) });
    const name = "hack-3c7d2a11-20261201T101500Z.nes";
    await page.goto("./");
    // The older page's store: every file of its backup folder under its path.
    await page.evaluate(async ({ data, name }) => {
        await new Promise<void>((resolve, reject) => {
            const request = indexedDB.open("/backups", 21);
            request.onupgradeneeded = () => {
                const store = request.result.createObjectStore("FILE_DATA");
                store.createIndex("timestamp", "timestamp", { unique: false });
            };
            request.onsuccess = () => {
                const transaction = request.result.transaction("FILE_DATA", "readwrite");
                const store = transaction.objectStore("FILE_DATA");
                store.put({ timestamp: new Date(), mode: 16877 }, "/backups");
                store.put({ timestamp: new Date("2026-12-01T10:15:00Z"), mode: 33188, contents: new Uint8Array(data) }, `/backups/${name}`);
                store.put({ timestamp: new Date(), mode: 33188, contents: new TextEncoder().encode("20\n") }, "/backups/copies-kept.txt");
                transaction.oncomplete = () => {
                    request.result.close();
                    resolve();
                };
                transaction.onerror = () => reject(transaction.error);
            };
            request.onerror = () => reject(request.error);
        });
    }, { data: [...rom], name });
    await page.reload();
    await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
    const backups = page.getByRole("region", { name: "Backups kept in this browser" });
    await expect(backups.getByRole("listitem")).toHaveCount(1);
    await expect(backups.getByRole("listitem")).toContainText(`${name} (262160 bytes, CRC32 `);
    const saved = page.waitForEvent("download");
    await backups.getByRole("button", { name: `Download ${name}` }).click();
    const download = await saved;
    expect(readFileSync(await download.path()).equals(Buffer.from(rom))).toBe(true);
    await expect.poll(() => page.evaluate(async () => (await indexedDB.databases()).map((d) => d.name))).not.toContain("/backups");
    // Moved once: a start after that finds the copy where it now is.
    await page.reload();
    await expect(backups.getByRole("listitem")).toHaveCount(1);
    testInfo.annotations.push({ type: "moved", description: name });
});

// A copy kept before a save becomes the original with Compare With It: the
// stats the save changed are marked against it.
test("a kept copy can be compared with, marking what the file holds otherwise", async ({ page }) => {
    const rom = Rom({ stats: Stats(6) });
    await OpenPage(page, { picker: true });
    await Load(page, rom, "marked.nes");
    await EditAndSave(page, "77");
    await Settled(page);
    const backups = page.getByRole("region", { name: "Backups kept in this browser" });
    const compare = backups.getByRole("button", { name: /^Compare with marked-/ });
    await expect(compare).toHaveCount(1);
    await compare.click();
    await Settled(page);
    await expect(Field(page, "Wrestler", 1, "HP")).toHaveAttribute("title", `original ${rom[StatOffsets[0]]}`);
    await expect(Field(page, "Wrestler", 1, "Punch")).not.toHaveAttribute("title", /original/);
});

// Restore It puts a kept copy back over the file the page writes, after
// keeping the file as it is now, and reads the file anew.
test("a kept copy is restored over the file, the file as it was kept first", async ({ page }) => {
    const rom = Rom({ stats: Stats(7) });
    await OpenPage(page, { picker: true });
    await Load(page, rom, "restored.nes");
    await EditAndSave(page, "88");
    await Settled(page);
    expect((await FileBytes(page, "restored.nes"))[StatOffsets[0]]).toBe(88);
    const backups = page.getByRole("region", { name: "Backups kept in this browser" });
    await backups.getByRole("button", { name: /^Restore restored-/ }).click();
    const question = page.getByRole("dialog");
    await expect(question).toContainText(/Put the copy made \d{4}-\d\d-\d\d \d\d:\d\d:\d\d UTC in the place of restored\.nes\?/);
    await question.getByRole("button", { name: "Restore" }).click();
    await Settled(page);
    expect((await FileBytes(page, "restored.nes")).equals(Buffer.from(rom))).toBe(true);
    await expect(Field(page, "Wrestler", 1, "HP")).toHaveValue(String(rom[StatOffsets[0]]));
    await expect(page.getByRole("status")).toContainText("restored.nes is restored; the file as it was is kept in restored-");
    // The file as it was before the restore is the newest copy.
    await expect(backups.getByRole("button", { name: /^Download / })).toHaveCount(2);
});

// The right to write the file lapsed (a reloaded tab): Restore asks for it
// again, and where the user says no, nothing is kept and nothing written.
test("a restore whose right to write the user refuses writes nothing", async ({ page }) => {
    const rom = Rom({ stats: Stats(8) });
    await OpenPage(page, { picker: true });
    await Load(page, rom, "refused.nes");
    await EditAndSave(page, "89");
    await Settled(page);
    const saved = await FileBytes(page, "refused.nes");
    const backups = page.getByRole("region", { name: "Backups kept in this browser" });
    await expect(backups.getByRole("button", { name: /^Download / })).toHaveCount(1);
    await page.evaluate(() => {
        const handle = FileSystemFileHandle.prototype as unknown as Record<string, unknown>;
        handle.queryPermission = async () => "prompt";
        handle.requestPermission = async () => "denied";
    });
    await backups.getByRole("button", { name: /^Restore refused-/ }).click();
    await page.getByRole("dialog").getByRole("button", { name: "Restore" }).click();
    await expect(page.getByRole("alert")).toContainText("refused.nes was not restored: ");
    expect((await FileBytes(page, "refused.nes")).equals(saved)).toBe(true);
    await expect(backups.getByRole("button", { name: /^Download / })).toHaveCount(1);
});
