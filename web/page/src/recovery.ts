// Work that survives a closed or killed tab: the changes not saved are
// written to this tab's journal in the browser's IndexedDB moments after
// each, in the core's words (recovery/journal.h), and deleted once nothing
// is unsaved. Each tab holds a Web Lock for as long as it lives, so a
// journal whose lock is free is an orphan: its tab closed, crashed or was
// killed by the browser. At the next start, and whenever a ROM of that name
// is opened, the page asks as the window does; Recover lays the changes
// over the file as it is now as one unsaved step. Taking an orphan holds its
// lock too, so two tabs never take the same one.
import { openDB, type DBSchema, type IDBPDatabase } from "idb";
import { Fill, LanguageInUse, Named, tr } from "./catalogue";
import { unwrap } from "./core";
import { Ask } from "./dialogs";
import { ShowError } from "./errors";
import { TeamList } from "./names";
import type { TPage } from "./page";
import { PageTexts } from "./page_texts.js";
import type { SaveTarget } from "./save";
import { Touches } from "./session";

interface JournalRecord {
    text: string;
}

interface JournalSchema extends DBSchema {
    journals: { key: string; value: JournalRecord };
}

interface TReadJournal {
    name: string;
    size: number;
    time: number;
    unsavedTeams: number[];
}

interface TOrphan {
    key: string;
    text: string;
    read: TReadJournal;
    release: () => void;
}

type TAnswer = "recover" | "discard" | "later";

const DatabaseName = "zembrit-editor-recovery";
const LockPrefix = "zembrit-journal-";
// How long after a change its journal is written: typing a value writes it once.
const JournalDelayMs = 250;

interface LockManager {
    request(name: string, options: { ifAvailable: boolean }, task: (lock: unknown) => Promise<void> | undefined): Promise<void>;
    request(name: string, task: () => Promise<void>): Promise<void>;
}

function Locks(): LockManager | undefined {
    return (navigator as unknown as { locks?: LockManager }).locks;
}

// name's lock held until the release is called, or null where another tab
// holds it.
function TryHold(name: string): Promise<(() => void) | null> {
    const locks = Locks();
    if (!locks) return Promise.resolve(null);
    return new Promise((resolve) => {
        locks.request(name, { ifAvailable: true }, (lock) => {
            if (!lock) {
                resolve(null);
                return undefined;
            }
            return new Promise<void>((release) => resolve(release));
        }).catch(() => resolve(null));
    });
}

// "14:03" today, with its date on another day.
function WhenText(milliseconds: number): string {
    const time = new Date(milliseconds);
    const today = new Date().toDateString() === time.toDateString();
    return new Intl.DateTimeFormat(LanguageInUse(), today ? { timeStyle: "short" } : { dateStyle: "short", timeStyle: "short" }).format(time);
}

export class TRecovery {
    private writeTimer: ReturnType<typeof setTimeout> | null = null;
    // Recover was chosen for a ROM not open: its changes go in when it is.
    private pending: TOrphan | null = null;
    // The file last opened: each opening, of whatever name, is asked about.
    private shownTarget: SaveTarget | null = null;

    private constructor(private readonly page: TPage, private readonly database: IDBPDatabase<JournalSchema>,
                        private readonly key: string) {}

    // This tab's journal, under a lock held for the tab's life; null where
    // the browser keeps no IndexedDB or no Web Locks (nothing is journaled,
    // and no tab's journal could be told from a running one's).
    static async Start(page: TPage): Promise<TRecovery | null> {
        const locks = Locks();
        if (!locks || typeof indexedDB === "undefined") return null;
        const key = typeof crypto.randomUUID === "function" ? crypto.randomUUID() : `${Date.now()}-${Math.random().toString(36).slice(2)}`;
        const held = await TryHold(LockPrefix + key);
        if (!held) return null;
        const database = await openDB<JournalSchema>(DatabaseName, 1, {
            upgrade(db) {
                db.createObjectStore("journals");
            },
        });
        const recovery = new TRecovery(page, database, key);
        page.session.Follow((news) => {
            if (Touches(news, ["records", "file"]) && recovery.writeTimer === null) {
                recovery.writeTimer = setTimeout(() => {
                    recovery.writeTimer = null;
                    void recovery.WriteJournal();
                }, JournalDelayMs);
            }
            const target = news.state.open ? news.state.target : null;
            if (news.changed.has("file") && target !== recovery.shownTarget) {
                recovery.shownTarget = target;
                if (target) page.session.Command(() => recovery.Opened(target.name)).catch(ShowError);
            }
        });
        return recovery;
    }

    // The journals no running tab holds: at the page's start, every one.
    async OfferAtStart(): Promise<void> {
        await this.page.session.Command(() => this.Offer(null));
    }

    // The journal as the document is now: written, or deleted where nothing
    // is unsaved. A journal that cannot be written keeps the last one; the
    // save that follows says what is wrong with the storage.
    async WriteJournal(): Promise<void> {
        const { session } = this.page;
        try {
            const name = session.state.target?.name ?? "";
            const text = await session.Read((document_) => unwrap(document_.journal(name, Date.now())));
            if (text === null) await this.database.delete("journals", this.key);
            else await this.database.put("journals", { text }, this.key);
        } catch {
            // a net under the saves, never a step of its own
        }
    }

    private async Orphans(name: string | null): Promise<TOrphan[]> {
        const orphans: TOrphan[] = [];
        for (const key of await this.database.getAllKeys("journals")) {
            if (key === this.key) continue;
            const release = await TryHold(LockPrefix + key);
            if (!release) continue;  // its tab runs
            const record = await this.database.get("journals", key);
            const read = typeof record?.text === "string" ? this.page.core.readJournal(record.text) : null;
            if (!record || !read || (name !== null && read.name !== name)) {
                release();
                continue;
            }
            orphans.push({ key, text: record.text, read, release });
        }
        return orphans.sort((a, b) => b.read.time - a.read.time);
    }

    // A ROM named name is open: the changes Recover was chosen for go in,
    // or its orphans are offered.
    private async Opened(name: string): Promise<void> {
        const pending = this.pending;
        if (pending && pending.read.name === name) {
            this.pending = null;
            await this.Recover(pending);
            return;
        }
        await this.Offer(name);
    }

    private async Offer(name: string | null): Promise<void> {
        const orphans = await this.Orphans(name);
        try {
            for (const orphan of orphans) {
                if (this.pending === orphan) continue;
                const open = this.page.session.state.open && this.page.session.state.target?.name === orphan.read.name;
                const changed = open && unwrap(await this.page.session.Read((document_) => document_.journalFileChanged(orphan.text)));
                // Decide Later ends the round: the user is asked only as long as they choose to answer.
                switch (await this.Ask(orphan.read, changed)) {
                case "later": return;
                case "discard": await this.database.delete("journals", orphan.key); continue;
                case "recover": break;
                }
                if (open) {
                    await this.Recover(orphan);
                } else {
                    // The page opens files only as the user picks them.
                    this.pending?.release();
                    this.pending = orphan;
                    this.page.session.Say(Fill(tr("Web", PageTexts.loadToRecover), [Named(orphan.read.name)]));
                }
                return;
            }
        } finally {
            for (const orphan of orphans) if (orphan !== this.pending) orphan.release();
        }
    }

    private Ask(read: TReadJournal, fileChanged: boolean): Promise<TAnswer> {
        // Two sentences as the language joins them (Japanese with no space), as the window does.
        let question = Fill(tr("Errors", "%1 %2"), [
            Fill(tr("Recovery", "Zembrit Editor closed before the changes to %1 were saved (%2; at %3)."),
                [Named(read.name), TeamList(read.unsavedTeams), WhenText(read.time)]),
            tr("Recovery", "Recover them?")]);
        if (fileChanged) {
            question += "\n\n" + tr("Recovery", "Another program has changed the file since. Recovered, your changes lie over it as it is now, and its other changes stay.");
        }
        return Ask<TAnswer>(question, [
            { text: tr("Recovery", "Recover"), value: "recover", default: true },
            { text: tr("Web", PageTexts.discard), value: "discard" },
            { text: tr("Recovery", "Decide Later"), value: "later" },
        ], "later");
    }

    private async Recover(orphan: TOrphan): Promise<void> {
        const { session } = this.page;
        try {
            await session.Step((document_) => unwrap(document_.recover(orphan.text, "Recover Changes")));
            // This tab's journal holds them now; only then does the orphan go.
            await this.WriteJournal();
            await this.database.delete("journals", orphan.key);
            session.Say(Fill(tr("Web", PageTexts.recovered), [Named(orphan.read.name)]));
        } finally {
            orphan.release();
        }
    }
}
