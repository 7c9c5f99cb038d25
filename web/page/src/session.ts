// The page's session: the one owner of the core's document and of the file
// the page works on. Every change to either is a step the session runs,
// one at a time in the order asked; after each it tells its followers, in
// one piece of news, what changed (the records, the file, the history, the
// original) and what the page now says. The form, the overview, the title,
// the commands' state, the backups and the status line each follow it, so
// no command has to remember what to redraw.
//
// A step may answer later (the module may run apart from the page), so
// each is a promise; the next waits for it, and nothing else touches the
// document meanwhile. A command that waits for the user or the browser
// (a dialog, a file being read or written) does so between its steps,
// never inside one: typing goes on while a save writes.
import type { MessageTree } from "./catalogue";
import type { Bytes, CoreDocument, FieldState, TOverviewRow } from "./core";
import { unwrap } from "./core";
import type { TBackups } from "./backups";
import type { SaveTarget } from "./save";
import { ShowError } from "./errors";
import { TeamCount } from "./names";

// The file the page works on, beside the document's records.
export interface TWorkingFile {
    target: SaveTarget | null;
    // The bytes as opened, once read; Create Patch and Share as Link measure
    // the edits against the original where there is one, else against these.
    opened: Uint8Array | null;
    // The original chosen with Compare With Original or, after Apply
    // Patches, the ROM the patches were applied to.
    original: Uint8Array | null;
}

// What the views show, as of the last step.
export interface TSessionState extends Readonly<TWorkingFile> {
    readonly open: boolean;
    // Every team's fields, team after team.
    readonly fields: readonly FieldState[];
    readonly stats: { readonly edited: Bytes; readonly file: Bytes; readonly original: Bytes } | null;
    readonly unsaved: readonly number[];
    readonly history: { readonly undo: MessageTree | null; readonly redo: MessageTree | null };
    readonly overview: readonly TOverviewRow[];
    readonly teamTotals: readonly number[];
    // A command is running.
    readonly busy: boolean;
}

export type TAspect = "records" | "file" | "history" | "original" | "busy" | "backups" | "language" | "said";

export interface TNews {
    readonly changed: ReadonlySet<TAspect>;
    readonly state: TSessionState;
    // The status line's new text, where "said" changed.
    readonly said: readonly string[];
}

// Whether the news tells of any of aspects.
export function Touches(news: TNews, aspects: readonly TAspect[]): boolean {
    return aspects.some((aspect) => news.changed.has(aspect));
}

// The document's queries: what a step that only reads may call.
export type TDocumentReads = Pick<CoreDocument, "isOpen" | "teamFields" | "stats" | "unsavedTeams" | "history" |
    "fileBytes" | "editedImage" | "needsBackup" | "checkOriginalSize" | "teamTotals" | "planBackup" | "copyRecords" | "overview" |
    "adjustStats" | "journal" | "journalFileChanged" | "randomize">;

const Closed: TSessionState = {
    open: false, target: null, opened: null, original: null, fields: [], stats: null, unsaved: [],
    history: { undo: null, redo: null }, overview: [], teamTotals: [], busy: false,
};

function SameBytes(a: Uint8Array | undefined, b: Uint8Array | undefined): boolean {
    if (a === b) return true;
    if (!a || !b || a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
}

export class TSession {
    private readonly followers: Array<(news: TNews) => void> = [];
    private readonly file: TWorkingFile = { target: null, opened: null, original: null };
    private shown: TSessionState = Closed;
    private steps: Promise<unknown> = Promise.resolve();
    private commands: Promise<unknown> = Promise.resolve();
    private running = 0;

    // backups settles once the browser's store of copies is open, or failed to.
    constructor(private readonly document_: CoreDocument, readonly backups: Promise<TBackups | Error>) {}

    get state(): TSessionState {
        return this.shown;
    }

    Follow(follower: (news: TNews) => void): void {
        this.followers.push(follower);
    }

    // Runs step on the document and the working file once every step asked
    // before it is done, then tells what it changed.
    Step<T>(step: (document_: CoreDocument, file: TWorkingFile) => T | Promise<T>): Promise<T> {
        return this.Queue(async () => {
            try {
                return await step(this.document_, this.file);
            } finally {
                this.Announce(new Set());
            }
        });
    }

    // Reads the document in turn with the steps, changing nothing.
    Read<T>(read: (document_: TDocumentReads, file: Readonly<TWorkingFile>) => T): Promise<T> {
        return this.Queue(async () => read(this.document_, this.file));
    }

    // One command at a time: a second click while a save or a load runs
    // waits for it, and the page says it is busy while any runs.
    Command(task: () => unknown): Promise<void> {
        const run = async () => {
            await task();
        };
        if (this.running++ === 0) this.Announce(new Set(["busy"]));
        const done = this.commands.then(run, run).finally(() => {
            if (--this.running === 0) this.Announce(new Set(["busy"]));
        });
        this.commands = done.catch(() => undefined);
        return done;
    }

    // What a command did, on the status line in place of what was said before.
    Say(...lines: string[]): void {
        this.Announce(new Set(["said"]), lines.filter((line) => line !== ""));
    }

    // News of what the session does not hold itself.
    Changed(aspect: "backups" | "language"): void {
        this.Announce(new Set([aspect]));
    }

    private Queue<T>(task: () => Promise<T>): Promise<T> {
        const result = this.steps.then(task, task);
        this.steps = result.catch(() => undefined);
        return result;
    }

    private Snapshot(): TSessionState {
        const document_ = this.document_;
        const busy = this.running > 0;
        if (!document_.isOpen()) return { ...Closed, ...this.file, busy };
        const fields: FieldState[] = [];
        for (let team = 0; team < TeamCount; ++team) fields.push(...unwrap(document_.teamFields(team)));
        return {
            ...this.file,
            open: true,
            fields,
            stats: unwrap(document_.stats()),
            unsaved: unwrap(document_.unsavedTeams()),
            history: unwrap(document_.history()),
            overview: unwrap(document_.overview()),
            teamTotals: unwrap(document_.teamTotals()),
            busy,
        };
    }

    private Announce(changed: Set<TAspect>, said: string[] = []): void {
        const before = this.shown;
        const now = this.Snapshot();
        if (before.open !== now.open || before.target !== now.target || !SameBytes(before.stats?.file, now.stats?.file) ||
            before.unsaved.join() !== now.unsaved.join()) changed.add("file");
        if (!SameBytes(before.stats?.edited, now.stats?.edited)) changed.add("records");
        if (JSON.stringify(before.history) !== JSON.stringify(now.history)) changed.add("history");
        if (before.opened !== now.opened || before.original !== now.original ||
            !SameBytes(before.stats?.original, now.stats?.original)) changed.add("original");
        if (before.busy !== now.busy) changed.add("busy");
        this.shown = now;
        if (changed.size === 0) return;
        const news: TNews = { changed, state: now, said };
        // A view that fails is shown as any failure is; the others still follow.
        for (const follower of this.followers) {
            try {
                follower(news);
            } catch (error) {
                ShowError(error);
            }
        }
    }
}
