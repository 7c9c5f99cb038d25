// The copies of ROMs kept before their first save in place, in the
// browser's IndexedDB: one small record per copy (name, ROM, time, size,
// CRC32), which is all the list and the rules read, and the copy's bytes
// apart, read only when the copy is downloaded. A copy counts as kept once
// its transaction has committed. The names and which copies go are the
// core's rule (the desktop's, the newest of each ROM staying); the storage
// the browser gives is shared by every ROM, so where a copy would not fit,
// the oldest copies of other ROMs make room first, and the user is told.
// Every change runs under a lock that the page's other tabs share.
import { openDB, type DBSchema, type IDBPDatabase } from "idb";
import { ButtonText, Fill, tr } from "./catalogue";
import type { Core, TBackupPlan } from "./core";
import { Isolated } from "./elements";
import { Tables } from "./names";
import { Locked } from "./tab_locks";
import { PageTexts } from "./page_texts.js";

// Room left beside a new copy for the rest of the page's storage.
const Margin = 4 * 1024 * 1024;

export interface BackupRecord {
    name: string;
    rom: string;
    time: number;  // milliseconds since 1970, UTC
    size: number;
    crc32: string;
}

interface BackupSchema extends DBSchema {
    records: { key: string; value: BackupRecord };
    copies: { key: string; value: Blob };
    settings: { key: string; value: boolean };
}

// What a kept copy cost: the copies of other ROMs deleted to make room.
export interface KeptCopy {
    name: string;
    dropped: string[];
}

const DatabaseName = "zembrit-editor-backups";
// Where the page kept its copies before: emscripten's IDBFS, every copy's
// bytes loaded at every start. Moved over once, copy by copy.
const OldDatabaseName = "/backups";
const OldStore = "FILE_DATA";
const MovedKey = "moved-from-the-old-store";

function Newest(a: BackupRecord, b: BackupRecord): number {
    return b.time - a.time || (a.name < b.name ? 1 : a.name > b.name ? -1 : 0);
}

export class TBackups {
    private records: BackupRecord[] = [];

    private constructor(private readonly core: Core, private readonly database: IDBPDatabase<BackupSchema>) {}

    static async Open(core: Core): Promise<TBackups> {
        const database = await openDB<BackupSchema>(DatabaseName, 1, {
            upgrade(db) {
                db.createObjectStore("records");
                db.createObjectStore("copies");
                db.createObjectStore("settings");
            },
        });
        const backups = new TBackups(core, database);
        await Locked("zembrit-backups", async () => {
            await backups.MoveOldCopies();
            await backups.Reread();
        });
        return backups;
    }

    Records(): readonly BackupRecord[] {
        return this.records;
    }

    // A copy of bytes, the file as it is before the open document's first
    // save, named by the core's rule; settles once the copy is committed.
    // planOf gives the core's names for it, of the copies there are.
    async Keep(planOf: (names: string[], time: number, kept: number) => Promise<TBackupPlan>, bytes: Uint8Array, romName: string): Promise<KeptCopy> {
        // Asked once; never awaited, since a browser may ask the user and
        // the save must not wait for an answer.
        navigator.storage?.persist?.().catch(() => undefined);
        return Locked("zembrit-backups", async () => {
            await this.Reread();
            const plan = await planOf(this.records.map((r) => r.name), Math.floor(Date.now() / 1000), Tables().keptBackups);
            const record: BackupRecord = {
                name: plan.name, rom: romName, time: Date.now(), size: bytes.length, crc32: this.core.crc32(bytes),
            };
            const mine = new Set(plan.mine);
            // Other ROMs' copies, oldest first: what may make room.
            const others = this.records.filter((r) => !mine.has(r.name)).sort((a, b) => -Newest(a, b));
            const dropped: string[] = [];
            const DropOldestOther = async () => {
                const oldest = others.shift()!.name;
                dropped.push(oldest);
                await this.Delete([oldest]);
            };
            while (others.length > 0 && !(await Fits(bytes.length))) await DropOldestOther();
            for (;;) {
                try {
                    const transaction = this.database.transaction(["records", "copies"], "readwrite");
                    const stores = [transaction.objectStore("records"), transaction.objectStore("copies")] as const;
                    await Promise.all([
                        stores[1].put(new Blob([bytes as BlobPart]), plan.name),
                        stores[0].put(record, plan.name),
                        ...plan.prune.flatMap((name) => [stores[0].delete(name), stores[1].delete(name)]),
                        transaction.done,
                    ]);
                    break;
                } catch (error) {
                    if (!(error instanceof DOMException && error.name === "QuotaExceededError") || others.length === 0) throw error;
                    await DropOldestOther();
                }
            }
            await this.Reread();
            return { name: plan.name, dropped };
        });
    }

    // A kept copy's bytes, read now.
    async Copy(name: string): Promise<Blob> {
        const copy = await this.database.get("copies", name);
        if (!copy) throw new Error(Fill(tr("Web", PageTexts.backupGone), [name]));
        return copy;
    }

    async Reread(): Promise<void> {
        this.records = (await this.database.getAll("records")).sort(Newest);
    }

    // compare is given while a ROM is open: each copy can then be its
    // original; restore, for the copies restore can put back.
    Show(list: HTMLUListElement, note: HTMLElement, download: (name: string) => void,
         compare: ((name: string) => void) | null,
         restore: { can: (record: BackupRecord) => boolean; run: (record: BackupRecord) => void } | null): void {
        // The core's count, which the page has no setting to change.
        note.textContent = Fill(tr("Web", PageTexts.backupsNote), [Tables().keptBackups]);
        list.replaceChildren();
        if (this.records.length === 0) {
            const item = document.createElement("li");
            item.textContent = tr("Web", PageTexts.noBackups);
            list.append(item);
            return;
        }
        for (const record of this.records) {
            const item = document.createElement("li");
            item.append(Isolated(record.name), " ", Fill(tr("Web", PageTexts.backupDetails), [record.size, record.crc32]));
            const button = document.createElement("button");
            button.type = "button";
            button.textContent = ButtonText(tr("Web", PageTexts.download));
            button.setAttribute("aria-label", Fill(tr("Web", PageTexts.downloadBackup), [record.name]));
            button.addEventListener("click", () => download(record.name));
            item.append(button);
            if (compare) {
                const comparing = document.createElement("button");
                comparing.type = "button";
                comparing.textContent = ButtonText(tr("ui::TRestoreBackupDialog", "Co&mpare With It"));
                comparing.setAttribute("aria-label", Fill(tr("Web", PageTexts.compareWithBackup), [record.name]));
                comparing.addEventListener("click", () => compare(record.name));
                item.append(comparing);
            }
            if (restore?.can(record)) {
                const restoring = document.createElement("button");
                restoring.type = "button";
                restoring.textContent = ButtonText(tr("ui::TRestoreBackupDialog", "&Restore It…"));
                restoring.setAttribute("aria-label", Fill(tr("Web", PageTexts.restoreBackup), [record.name]));
                restoring.addEventListener("click", () => restore.run(record));
                item.append(restoring);
            }
            list.append(item);
        }
    }

    private async Delete(names: string[]): Promise<void> {
        const transaction = this.database.transaction(["records", "copies"], "readwrite");
        await Promise.all([
            ...names.flatMap((name) => [transaction.objectStore("records").delete(name), transaction.objectStore("copies").delete(name)]),
            transaction.done,
        ]);
    }

    private async MoveOldCopies(): Promise<void> {
        if (await this.database.get("settings", MovedKey)) return;
        const old = await OpenOldDatabase();
        if (!old) return;
        try {
            const names = (await RequestOf(old.transaction(OldStore).objectStore(OldStore).getAllKeys())) as string[];
            for (const path of names) {
                const name = path.slice(path.lastIndexOf("/") + 1);
                if (!path.startsWith(`${OldDatabaseName}/`) || name === "copies-kept.txt" || name.startsWith(".")) continue;
                const entry = (await RequestOf(old.transaction(OldStore).objectStore(OldStore).get(path))) as
                    { timestamp?: Date; contents?: Uint8Array } | undefined;
                if (!entry?.contents) continue;
                const record: BackupRecord = {
                    name, rom: name, time: entry.timestamp instanceof Date ? entry.timestamp.getTime() : 0,
                    size: entry.contents.length, crc32: this.core.crc32(entry.contents),
                };
                const transaction = this.database.transaction(["records", "copies"], "readwrite");
                await Promise.all([
                    transaction.objectStore("copies").put(new Blob([entry.contents as BlobPart]), name),
                    transaction.objectStore("records").put(record, name),
                    transaction.done,
                ]);
            }
        } finally {
            old.close();
        }
        // Every copy is in the new store: the old one goes, once no tab of an
        // older page holds it open (so this never waits for that).
        await this.database.put("settings", true, MovedKey);
        indexedDB.deleteDatabase(OldDatabaseName);
    }
}

// Whether size bytes more fit in what the browser lets the page store; yes
// where the browser does not say.
async function Fits(size: number): Promise<boolean> {
    const estimate = await navigator.storage?.estimate?.().catch(() => undefined);
    if (!estimate || estimate.quota === undefined || estimate.usage === undefined) return true;
    return estimate.quota - estimate.usage >= size + Margin;
}

function RequestOf<T>(request: IDBRequest<T> | IDBOpenDBRequest): Promise<T> {
    return new Promise((resolve, reject) => {
        request.onsuccess = () => resolve(request.result as T);
        request.onerror = () => reject(request.error);
    });
}

// The old store where one exists; opening it never makes one.
function OpenOldDatabase(): Promise<IDBDatabase | null> {
    return new Promise((resolve, reject) => {
        const request = indexedDB.open(OldDatabaseName);
        let made = false;
        request.onupgradeneeded = () => {
            made = true;
            request.transaction?.abort();
        };
        request.onsuccess = () => {
            const database = request.result;
            if (!database.objectStoreNames.contains(OldStore)) {
                database.close();
                resolve(null);
            } else {
                resolve(database);
            }
        };
        request.onerror = () => (made ? resolve(null) : reject(request.error));
        request.onblocked = () => resolve(null);
    });
}
