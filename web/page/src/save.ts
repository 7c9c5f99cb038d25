// Save Current: the shown team's four records into the file itself where the
// browser gave a writable handle, after the same check as the desktop's save
// (the file read back first, a change by another program asked about, a
// copy kept before the first write); elsewhere into the page's copy of the
// file, which is then downloaded under the original's name.
//
// A save in place waits for the browser at every step, and the user goes on
// editing meanwhile: the core plans the save (the bytes, from the records
// as they are when it starts) and takes as saved exactly those bytes once
// they are written, so an edit, Undo or Redo made during the save stays
// unsaved. Saves of one file from the page's tabs and windows take turns
// under one lock, each reading the file after the one before wrote it: the
// browser writes through a copy of the file that replaces it when closed,
// so two saves at once would put back a copy taken before the other's write.
import { Fill, Named, tr } from "./catalogue";
import type { Bytes, PlannedSave } from "./core";
import { unwrap } from "./core";
import type { KeptCopy } from "./backups";
import { AskAboutOutsideChange, Confirm } from "./dialogs";
import { ErrorText } from "./errors";
import { TeamName } from "./names";
import { PageTexts } from "./page_texts.js";
import type { TSession } from "./session";
import { Locked } from "./tab_locks";

export interface SaveTarget {
    name: string;
    // Where the browser lets the page write into the file itself.
    handle: FileSystemFileHandle | null;
    // The file as the browser gave it, where it gave one.
    file: File | null;
    // Made here (the result of Apply Patches): no file holds it.
    made: boolean;
    // The archive the ROM came out of (its name), which is never written.
    archive?: string;
}

interface PermissionHandle {
    queryPermission?: (options: object) => Promise<PermissionState>;
    requestPermission?: (options: object) => Promise<PermissionState>;
}

// What a save did: its message; reload when the user chose to load the file
// again instead.
export interface SaveOutcome {
    said: string[];
    reload?: boolean;
}

export function WritesInPlace(target: SaveTarget): boolean {
    return target.handle !== null && typeof target.handle.createWritable === "function";
}

export function Download(bytes: Bytes | Blob, name: string): void {
    const url = URL.createObjectURL(bytes instanceof Blob ? bytes : new Blob([bytes], { type: "application/octet-stream" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

// The lock of one file's saves: by its name, the one thing every tab knows
// of it (two files of one name merely take turns).
export function SaveLockName(target: SaveTarget): string {
    return `zembrit-save:${target.name}`;
}

// Whether the save went ahead and what it said, or null when the user
// cancelled it.
export async function SaveTeam(session: TSession, team: number, target: SaveTarget): Promise<SaveOutcome | null> {
    if (!WritesInPlace(target)) return SaveByDownload(session, team, target);
    return Locked(SaveLockName(target), () => SaveInPlace(session, team, target));
}

async function SaveByDownload(session: TSession, team: number, target: SaveTarget): Promise<SaveOutcome | null> {
    // The page's copy: another program cannot change it, but the file may
    // have changed between the two reads of an open.
    const changedOutside = await session.Step((document_) => unwrap(document_.save(team, false)).changedOutside);
    if (changedOutside.length > 0) {
        const answer = await AskAboutOutsideChange(changedOutside, target.name);
        if (answer === "reload") return { said: [], reload: true };
        if (answer !== "overwrite") return null;
        await session.Step((document_) => unwrap(document_.save(team, true)));
    }
    Download(await session.Read((document_) => unwrap(document_.fileBytes())), target.name);
    return { said: [Fill(tr("Web", PageTexts.savedDownload), [TeamName(team), Named(target.name)])] };
}

// The right to write the file, asked of the user again where the browser
// let it lapse (a handle kept since the file was opened, a tab reloaded);
// NotAllowedError where the user says no.
export async function RequireWritePermission(handle: FileSystemFileHandle): Promise<void> {
    const asked = handle as FileSystemFileHandle & PermissionHandle;
    if (asked.requestPermission && (await asked.queryPermission?.({ mode: "readwrite" })) !== "granted") {
        if ((await asked.requestPermission({ mode: "readwrite" })) !== "granted") {
            throw new DOMException("", "NotAllowedError");
        }
    }
}

async function SaveInPlace(session: TSession, team: number, target: SaveTarget): Promise<SaveOutcome | null> {
    const handle = target.handle as FileSystemFileHandle & PermissionHandle;
    const notSaved = (error: unknown) =>
        new Error(Fill(tr("Web", PageTexts.notSaved), [TeamName(team), Named(target.name), ErrorText(error)]));
    let overwrite = false;
    let now: Uint8Array;
    let plan: PlannedSave;
    for (;;) {
        try {
            await RequireWritePermission(handle);
            now = new Uint8Array(await (await handle.getFile()).arrayBuffer());
        } catch (error) {
            throw notSaved(error);
        }
        const read = now;
        plan = await session.Step((document_) => {
            unwrap(document_.takeFileAsItIsNow(read));
            return unwrap(document_.planSave(team, overwrite));
        });
        if (plan.writes) break;
        const answer = await AskAboutOutsideChange(plan.changedOutside, target.name);
        if (answer === "reload") return { said: [], reload: true };
        if (answer !== "overwrite") return null;
        // Read again: the file may have changed while the question waited.
        overwrite = true;
    }
    const said: string[] = [];
    const NotWritten = () => session.Step((document_) => unwrap(document_.plannedSaveFailed(false)));
    let kept: KeptCopy | null;
    try {
        kept = await KeepBackup(session, now, target.name);
    } catch (error) {
        await NotWritten();
        throw error;
    }
    if (kept === null) {
        // Cancelled: nothing written, and the next save asks again.
        await NotWritten();
        return null;
    }
    if (kept.dropped.length > 0) said.push(Fill(tr("Web", PageTexts.backupsDropped), [kept.dropped.map(Named).join(", ")]));
    let writable: FileSystemWritableFileStream | null = null;
    try {
        writable = await handle.createWritable({ keepExistingData: true });
        await writable.write({ type: "write", position: plan.offset, data: plan.bytes });
        await writable.close();
    } catch (error) {
        await writable?.abort().catch(() => undefined);
        // Whether the bytes reached the file is unknown: the team stays
        // unsaved, and either state of the file is the page's own.
        const mayHaveWritten = writable !== null;
        await session.Step((document_) => unwrap(document_.plannedSaveFailed(mayHaveWritten)));
        throw notSaved(error);
    }
    await session.Step((document_) => unwrap(document_.plannedSaveWritten()));
    said.unshift(Fill(tr("Web", PageTexts.saved), [TeamName(team), Named(target.name)]));
    return { said };
}

// The copy of the file before its first write after an open, committed
// before the write; a copy that cannot be kept is asked about, as the
// desktop asks. Null when the user cancels.
async function KeepBackup(session: TSession, now: Uint8Array, name: string): Promise<KeptCopy | null> {
    if (!(await session.Read((document_) => document_.needsBackup()))) return { name: "", dropped: [] };
    try {
        const backups = await session.backups;
        if (backups instanceof Error) throw backups;
        const kept = await backups.Keep((names, time, count) => session.Read((document_) => unwrap(document_.planBackup(names, time, count))),
            now, name);
        await session.Step((document_) => unwrap(document_.backupSettled(kept.name)));
        return kept;
    } catch (error) {
        const why = Fill(tr("Web", PageTexts.backupNotKept), [Named(name), ErrorText(error)]);
        if (!(await Confirm(Fill(tr("Questions", "%1 Save without a backup?"), [why]), tr("Questions", "Save Without Backup")))) {
            return null;
        }
        // The user's answer holds for this file until it is opened again.
        await session.Step((document_) => unwrap(document_.backupSettled("")));
        return { name: "", dropped: [] };
    }
}
