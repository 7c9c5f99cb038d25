// Where a ROM comes from: the File System Access picker where the browser
// has one (a handle that Save Current can write through), the file chooser
// elsewhere, or a file dropped on the page.
import { tr } from "./catalogue";
import { OpenChooser } from "./chosen_files";

export interface ChosenRom {
    file: File;
    // Set where the browser lets the page write into the file itself.
    handle: FileSystemFileHandle | null;
    // The archive file came out of, never written: then handle is null.
    archive?: string;
}

interface PickerWindow {
    showOpenFilePicker?: (options: object) => Promise<FileSystemFileHandle[]>;
}

// Whether the browser has the File System Access picker, whose handles a
// save can write through.
export function HasFilePicker(): boolean {
    return typeof (window as PickerWindow).showOpenFilePicker === "function";
}

// The picker's choice, or null when the user cancelled it; where the
// browser has no picker, the file input's chooser opens, and its handler
// takes what is chosen.
export async function PickRom(input: HTMLInputElement): Promise<ChosenRom | null> {
    const picker = (window as PickerWindow).showOpenFilePicker;
    if (typeof picker !== "function") {
        OpenChooser(input);
        return null;
    }
    let handles: FileSystemFileHandle[];
    try {
        handles = await picker.call(window, {
            // The window's filter: "NES Rom (*.nes)".
            types: [{ description: tr("TMainForm", "NES Rom (*.nes)"), accept: { "application/octet-stream": [".nes"] } },
                { description: tr("TMainForm", "ROM in an archive (*.zip *.gz)"), accept: { "application/octet-stream": [".zip", ".gz"] } }],
            excludeAcceptAllOption: false,
        });
    } catch (error) {
        if (error instanceof DOMException && error.name === "AbortError") return null;
        throw error;
    }
    return { file: await handles[0].getFile(), handle: handles[0] };
}

interface HandleItem {
    getAsFileSystemHandle?: () => Promise<FileSystemHandle | null>;
}

export async function DroppedRom(transfer: DataTransfer): Promise<ChosenRom | null> {
    const item = [...transfer.items].find((i) => i.kind === "file");
    if (!item) return null;
    // Asked for at once: the items are gone after the first await.
    const file = item.getAsFile();
    const handlePromise = (item as HandleItem).getAsFileSystemHandle?.();
    const handle = handlePromise ? await handlePromise.catch(() => null) : null;
    if (handle && handle.kind === "file") {
        return { file: await (handle as FileSystemFileHandle).getFile(), handle: handle as FileSystemFileHandle };
    }
    return file ? { file, handle: null } : null;
}

export interface JudgedParts {
    header: Uint8Array;
    area: Uint8Array;
}

// What a load judges a file by (its header and the records' area), read in
// one go without the rest, so that the form shows as soon as those bytes are in.
export async function ReadJudgedParts(file: File, area: { headerSize: number; start: number; end: number }): Promise<JudgedParts> {
    return JudgedPartsOf(new Uint8Array(await file.slice(0, area.end).arrayBuffer()), area);
}

// The parts a load judges of a file's bytes (all of them, or its first ones).
export function JudgedPartsOf(bytes: Uint8Array, area: { headerSize: number; start: number; end: number }): JudgedParts {
    return { header: bytes.subarray(0, area.headerSize), area: bytes.subarray(Math.min(area.start, bytes.length), area.end) };
}

// The name a ROM out of an archive goes by (and downloads as): its entry's
// own name without the folders, or a gzip file's name without ".gz".
export function ArchivedRomFileName(archiveName: string, entry: string): string {
    if (entry) return entry.slice(entry.lastIndexOf("/") + 1);
    const bare = archiveName.replace(/\.gz$/i, "");
    return /\.nes$/i.test(bare) ? bare : `${bare}.nes`;
}

export async function ReadRom(file: File): Promise<Uint8Array> {
    return new Uint8Array(await file.arrayBuffer());
}
