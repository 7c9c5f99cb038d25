// What the page's tests share: opening the page ready for use, loading a ROM
// as a person does, and reading the fields.
import { expect, type Page } from "@playwright/test";

// eslint-disable-next-line @typescript-eslint/no-require-imports
export const { Bytes, Limits, Rom, StatOffsets, Stats } = require("./synthetic_roms.cjs") as {
    Bytes(size: number, seed: number): Uint8Array;
    Limits: number[];
    Rom(options?: { stats?: Uint8Array; seed?: number }): Uint8Array;
    StatOffsets: number[];
    Stats(seed?: number): Uint8Array;
};

export async function OpenPage(page: Page, options: { picker?: boolean } = {}): Promise<void> {
    if (!options.picker) {
        // As in a browser without the File System Access API.
        await page.addInitScript(() => {
            delete (window as unknown as { showOpenFilePicker?: unknown }).showOpenFilePicker;
        });
    }
    await page.goto("./");
    await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
}

// Through the file chooser, as a person picks a file.
export async function LoadRom(page: Page, bytes: Uint8Array, name = "game.nes"): Promise<void> {
    const chooser = page.waitForEvent("filechooser");
    await page.getByRole("button", { name: "Load Rom" }).click();
    await (await chooser).setFiles({ name, mimeType: "application/octet-stream", buffer: Buffer.from(bytes) });
}

// Every command given has run its course (the form is busy while one runs).
export async function Settled(page: Page): Promise<void> {
    await expect(page.locator("main")).not.toHaveAttribute("aria-busy", "true");
}

export function Field(page: Page, team: string, member: number, stat: string) {
    return page.getByRole("spinbutton", { name: `${team}, member ${member}, ${stat}`, exact: true });
}

export const TeamNames = ["Wrestler", "Street Fighter", "Kung Fu Fighter", "Judo Fighter"];
export const StatNames = ["HP", "Punch", "Kick", "Throw", "Defense", "Speed", "Birth month", "Birth day"];

export function Clamped(value: number, stat: number): number {
    return Math.min(value, Limits[stat]);
}
