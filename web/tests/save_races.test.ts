// Saves in place that the user and other tabs overtake: the browser waits
// at every step of a save, and nothing may then show as saved what the file
// does not hold, nor may one tab's save put back bytes another tab replaced.
import { expect, type Page, test } from "@playwright/test";
import { FileBytes, HeldCloses, HoldCloses, OfferFile, ReleaseCloses } from "./origin_files";
import { Field, OpenPage, Rom, Settled, StatOffsets, Stats } from "./page_fixture";

async function Type(page: Page, team: string, member: number, stat: string, value: string): Promise<void> {
    await page.getByLabel("Team Select:").selectOption({ label: team });
    const field = Field(page, team, member, stat);
    await field.fill(value);
    await field.press("Tab");
}

async function OpenOffered(page: Page, bytes: Uint8Array | null, name: string): Promise<void> {
    await OpenPage(page, { picker: true });
    await OfferFile(page, bytes, name);
    await page.getByRole("button", { name: "Load Rom" }).click();
    await expect(page.getByText("Save Current writes into the file you opened.")).toBeVisible();
}

// What the user does while the browser holds the save's bytes, and what the
// field shows once the save has ended.
const Meanwhile: Array<{ name: string; act: (page: Page) => Promise<void>; shown: string }> = [
    { name: "an Undo", act: (page) => page.keyboard.press("Control+z"), shown: "11" },
    { name: "a value typed", act: (page) => Type(page, "Wrestler", 1, "HP", "33"), shown: "33" },
    {
        name: "an Undo and a Redo",
        act: async (page) => {
            await page.keyboard.press("Control+z");
            await page.keyboard.press("Control+y");
            await page.keyboard.press("Control+z");
        },
        shown: "11",
    },
];

for (const meanwhile of Meanwhile) {
    test(`${meanwhile.name} while a save is being written stays unsaved, and the next save writes it`, async ({ page }) => {
        const rom = Rom({ stats: Stats(3) });
        await OpenOffered(page, rom, "slow.nes");
        const hp = Field(page, "Wrestler", 1, "HP");
        await Type(page, "Wrestler", 1, "HP", "11");
        await page.getByRole("button", { name: "Save Current" }).click();
        await expect(page.getByRole("status")).toHaveText("Wrestler saved into slow.nes.");
        await Type(page, "Wrestler", 1, "HP", "22");

        await HoldCloses(page);
        await page.keyboard.press("Control+s");
        await expect.poll(() => HeldCloses(page)).toBe(1);
        await meanwhile.act(page);
        await ReleaseCloses(page);
        await Settled(page);
        await expect(page.getByRole("status")).toHaveText("Wrestler saved into slow.nes.");

        expect((await FileBytes(page, "slow.nes"))[StatOffsets[0]]).toBe(22);
        await expect(hp).toHaveValue(meanwhile.shown);
        await expect(page).toHaveTitle(/^\*slow\.nes/);
        // The bytes written are the page's own: saved again without a question.
        await page.getByRole("button", { name: "Save Current" }).click();
        await Settled(page);
        await expect(page.getByRole("status")).toHaveText("Wrestler saved into slow.nes.");
        expect((await FileBytes(page, "slow.nes"))[StatOffsets[0]]).toBe(Number(meanwhile.shown));
        await expect(page).toHaveTitle(/^slow\.nes/);
    });
}

test("two tabs saving one file at once keep both teams, and the later one asks about the other's change to its team", async ({ context }) => {
    const rom = Rom({ stats: Stats(4) });
    const first = await context.newPage();
    const second = await context.newPage();
    await OpenOffered(first, rom, "shared.nes");
    await OpenOffered(second, null, "shared.nes");
    await Type(first, "Wrestler", 1, "HP", "101");
    await Type(second, "Street Fighter", 2, "Punch", "42");

    await HoldCloses(first);
    await first.getByRole("button", { name: "Save Current" }).click();
    await expect.poll(() => HeldCloses(first)).toBe(1);
    await second.getByRole("button", { name: "Save Current" }).click();
    // The second save has either run its course already or waits for the
    // first one's turn to end.
    await expect.poll(async () => (await second.getByRole("status").textContent()) !== "" ||
        (await second.evaluate(async () => (await navigator.locks.query()).pending?.length ?? 0)) > 0).toBe(true);
    await ReleaseCloses(first);
    await Settled(first);
    await Settled(second);
    await expect(second.getByRole("status")).toHaveText("Street Fighter saved into shared.nes.");

    const expected = Buffer.from(rom);
    expected[StatOffsets[0]] = 101;
    expected[StatOffsets[5] + 1] = 42;
    expect((await FileBytes(first, "shared.nes")).equals(expected)).toBe(true);
    // The first tab hears of the second one's save.
    await expect(first.getByRole("status")).toHaveText(/^Another tab or window saved Street Fighter into shared\.nes/);

    // Both change one team: the later save is asked about the earlier one's change.
    await Type(first, "Wrestler", 1, "HP", "102");
    await Type(second, "Wrestler", 1, "HP", "103");
    await first.getByRole("button", { name: "Save Current" }).click();
    await expect(first.getByRole("status")).toHaveText("Wrestler saved into shared.nes.");
    await second.getByRole("button", { name: "Save Current" }).click();
    const question = second.getByRole("dialog");
    await expect(question).toContainText("Another program has changed Wrestler in shared.nes");
    await question.getByRole("button", { name: "Cancel" }).click();
    expect((await FileBytes(first, "shared.nes"))[StatOffsets[0]]).toBe(102);
});

test("a write the browser refuses says in the page's words that the team was not saved, and the team stays marked", async ({ page }) => {
    const rom = Rom();
    await OpenOffered(page, rom, "locked.nes");
    await Type(page, "Wrestler", 2, "Kick", "7");
    await page.evaluate(() => {
        FileSystemFileHandle.prototype.createWritable = async () => {
            throw new DOMException("The request is not allowed by the user agent or the platform in the current context.", "NoModificationAllowedError");
        };
    });
    await page.getByRole("button", { name: "Save Current" }).click();
    await expect(page.getByRole("alert")).toHaveText(
        "Wrestler was not saved into locked.nes: the file cannot be written (it is read-only, or another program holds it). Its edits are kept and still marked as unsaved.");
    await expect(page).toHaveTitle(/^\*locked\.nes/);
    expect((await FileBytes(page, "locked.nes")).equals(Buffer.from(rom))).toBe(true);
});
