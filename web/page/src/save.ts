// Save Current: the shown team's four records into the file itself where the
// browser gave a writable handle, after the same check as the desktop's save
// (the file read back first, a change by another program asked about, a
// copy kept before the first write); elsewhere into the page's copy of the
// file, which is then downloaded under the original's name.
import { Fill, tr } from "./catalogue";
import type { Bytes, CoreDocument } from "./core";
import { unwrap } from "./core";
import type { TBackups } from "./backups";
import { Confirm } from "./dialogs";
import { ErrorText } from "./errors";
import { TeamList, TeamName } from "./names";
import { PageTexts } from "./page_texts.js";

export interface SaveTarget {
    name: string;
    handle: FileSystemFileHandle | null;
}

interface PermissionHandle {
    queryPermission?: (options: object) => Promise<PermissionState>;
    requestPermission?: (options: object) => Promise<PermissionState>;
}

export function WritesInPlace(target: SaveTarget): boolean {
    return target.handle !== null && typeof target.handle.createWritable === "function";
}

export function Download(bytes: Bytes, name: string): void {
    const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

// Whether the save went ahead; the status line's text when it did.
export async function SaveTeam(document_: CoreDocument, team: number, target: SaveTarget, backups: TBackups): Promise<string | null> {
    if (!WritesInPlace(target)) {
        // The page's copy: another program cannot change it, but the file
        // may have changed between the two reads of an open.
        const changedOutside = unwrap(document_.save(team, false)).changedOutside;
        if (changedOutside.length > 0) {
            if (!(await AskToOverwrite(changedOutside, target))) return null;
            unwrap(document_.save(team, true));
        }
        Download(unwrap(document_.fileBytes()), target.name);
        return Fill(tr("Web", PageTexts.savedDownload), [TeamName(team), target.name]);
    }
    const handle = target.handle as FileSystemFileHandle & PermissionHandle;
    if (handle.requestPermission && (await handle.queryPermission?.({ mode: "readwrite" })) !== "granted") {
        await handle.requestPermission({ mode: "readwrite" });
    }
    const now = new Uint8Array(await (await handle.getFile()).arrayBuffer());
    const changedOutside = unwrap(document_.takeFileAsItIsNow(now));
    if (changedOutside.includes(team) && !(await AskToOverwrite([team], target))) return null;
    if (!(await KeepBackup(document_, backups))) return null;
    const writable = await handle.createWritable({ keepExistingData: true });
    try {
        for (const write of unwrap(document_.recordWrites(team))) {
            await writable.write({ type: "write", position: write.offset, data: write.bytes });
        }
        await writable.close();
    } catch (error) {
        await writable.abort().catch(() => undefined);
        throw new Error(Fill(tr("Saves", "%1 was not saved: %2"), [target.name, ErrorText(error)]));
    }
    // The copy now holds what the file holds: the document takes it as saved.
    unwrap(document_.save(team, true));
    return Fill(tr("Web", PageTexts.saved), [TeamName(team), target.name]);
}

function AskToOverwrite(teams: number[], target: SaveTarget): Promise<boolean> {
    const question = Fill(tr("Questions",
        "Another program has changed %1 in %2 since it was loaded or saved here. Overwrite the file's records with the ones shown here, or reload the file?"),
        [TeamList(teams), target.name]);
    return Confirm(question, tr("Questions", "Overwrite"));
}

// The copy of the file before its first write after an open; a copy that
// cannot be kept is asked about, as the desktop asks.
async function KeepBackup(document_: CoreDocument, backups: TBackups): Promise<boolean> {
    try {
        await backups.Update(() => unwrap(document_.keepBackup()));
        return true;
    } catch (error) {
        const why = ErrorText(error);
        return Confirm(Fill(tr("Questions", "%1 Save without a backup?"), [why]), tr("Questions", "Save Without Backup"));
    }
}
