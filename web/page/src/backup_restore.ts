// Restore It in the list of kept copies: a copy of the open ROM put back in
// the file's place, where the browser lets the page write the file, after a
// copy of the file as it is now is kept; then the file is read anew, as
// the window's Restore Backup does.
import { Fill, Named, tr } from "./catalogue";
import { unwrap } from "./core";
import type { BackupRecord } from "./backups";
import { TBackups } from "./backups";
import { Confirm } from "./dialogs";
import { ErrorText } from "./errors";
import { ReloadRom } from "./files";
import type { TPage } from "./page";
import { PageTexts } from "./page_texts.js";
import { RequireWritePermission, SaveLockName, WritesInPlace } from "./save";
import { Locked } from "./tab_locks";

const Context = "ui::TBackupsFeature";

// When a copy was made, as the window names the time.
function MadeAt(record: BackupRecord): string {
    return `${new Date(record.time).toISOString().slice(0, 19).replace("T", " ")} UTC`;
}

// Whether record can be restored over the open file: a copy of a ROM of
// its name, with a file the page may write.
export function Restorable(page: TPage, record: BackupRecord): boolean {
    const target = page.session.state.target;
    return target !== null && page.session.state.open && WritesInPlace(target) && record.rom === target.name;
}

export async function RestoreBackup(page: TPage, backups: TBackups, record: BackupRecord): Promise<void> {
    const { session } = page;
    const target = session.state.target;
    if (!target || !target.handle || !Restorable(page, record)) return;
    if (!(await Confirm(Fill(tr(Context, "Put the copy made %1 in the place of %2? The file as it is now is kept first as a copy of its own, and the window then reads the file anew."),
        [MadeAt(record), Named(target.name)]), tr(Context, "Restore")))) return;
    const handle = target.handle;
    const notRestored = (error: unknown) =>
        new Error(Fill(tr("Web", PageTexts.notRestored), [Named(target.name), ErrorText(error)]));
    // Asked again where it lapsed, before anything is kept or written.
    await RequireWritePermission(handle).catch((error: unknown) => { throw notRestored(error); });
    const copy = new Uint8Array(await (await backups.Copy(record.name)).arrayBuffer());
    // As a save of the file: one tab at a time.
    const kept = await Locked(SaveLockName(target), async () => {
        let now: Uint8Array;
        try {
            now = new Uint8Array(await (await handle.getFile()).arrayBuffer());
        } catch (error) {
            throw notRestored(error);
        }
        // The file as it is now, kept first whatever this session kept before.
        const keptNow = await backups.Keep((names, time, count) => session.Read((document_) => unwrap(document_.planBackup(names, time, count))),
            now, target.name).catch((error: unknown) => { throw notRestored(error); });
        let writable: FileSystemWritableFileStream | null = null;
        try {
            writable = await handle.createWritable({ keepExistingData: false });
            await writable.write(copy);
            await writable.close();
        } catch (error) {
            await writable?.abort().catch(() => undefined);
            throw notRestored(error);
        }
        return keptNow;
    });
    session.Changed("backups");
    await ReloadRom(page, target);
    session.Say(Fill(tr(Context, "%1 is restored; the file as it was is kept in %2."), [Named(target.name), Named(kept.name)]));
}
