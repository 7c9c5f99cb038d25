// Files in the page's origin-private file system, standing in for the files
// a person picks with the browser's file picker (Chromium), and a gate that
// holds the browser's writes where a slow disk would.
import type { Page } from "@playwright/test";

// Puts bytes in an origin-private file (unless it is there already, from
// another tab) and makes the picker choose it.
export async function OfferFile(page: Page, bytes: Uint8Array | null, name: string): Promise<void> {
    await page.evaluate(async ({ data, name }) => {
        const folder = await navigator.storage.getDirectory();
        const handle = await folder.getFileHandle(name, { create: true });
        if (data) {
            const writable = await handle.createWritable();
            await writable.write(new Uint8Array(data));
            await writable.close();
        }
        (window as unknown as { showOpenFilePicker: () => Promise<FileSystemFileHandle[]> }).showOpenFilePicker = async () => [handle];
    }, { data: bytes ? [...bytes] : null, name });
}

export async function FileBytes(page: Page, name: string): Promise<Buffer> {
    const data = await page.evaluate(async (name) => {
        const folder = await navigator.storage.getDirectory();
        const file = await (await folder.getFileHandle(name)).getFile();
        return [...new Uint8Array(await file.arrayBuffer())];
    }, name);
    return Buffer.from(data);
}

// Another program's change of one byte.
export async function ChangeFile(page: Page, name: string, offset: number, value: number): Promise<void> {
    await page.evaluate(async ({ name, offset, value }) => {
        const folder = await navigator.storage.getDirectory();
        const writable = await (await folder.getFileHandle(name)).createWritable({ keepExistingData: true });
        await writable.write({ type: "write", position: offset, data: new Uint8Array([value]) });
        await writable.close();
    }, { name, offset, value });
}

interface GatedWindow {
    zembritHeldCloses: Array<() => void>;
    zembritHolding: boolean;
}

// From now on each close of a writable file (the moment the browser puts a
// save's bytes into the file) waits until ReleaseCloses, as on a slow disk.
export async function HoldCloses(page: Page): Promise<void> {
    await page.evaluate(() => {
        const gated = window as unknown as GatedWindow;
        if (!gated.zembritHeldCloses) {
            gated.zembritHeldCloses = [];
            const close = FileSystemWritableFileStream.prototype.close;
            FileSystemWritableFileStream.prototype.close = async function (this: FileSystemWritableFileStream) {
                if (gated.zembritHolding) await new Promise<void>((resolve) => gated.zembritHeldCloses.push(resolve));
                return close.call(this);
            };
        }
        gated.zembritHolding = true;
    });
}

export function HeldCloses(page: Page): Promise<number> {
    return page.evaluate(() => (window as unknown as GatedWindow).zembritHeldCloses?.length ?? 0);
}

export async function ReleaseCloses(page: Page): Promise<void> {
    await page.evaluate(() => {
        const gated = window as unknown as GatedWindow;
        gated.zembritHolding = false;
        for (const release of gated.zembritHeldCloses.splice(0)) release();
    });
}
