// The core's WebAssembly module, loaded once. Every export returns {value}
// or {error}; `unwrap` turns an error into a CoreError carrying the core's
// message (for translation), its English text and its kind.
import type { MessageTree } from "./catalogue";
import type { CoreTables } from "./names";

export interface CoreFailure {
    kind: string;
    english: string;
    message: MessageTree;
}

export class CoreError extends Error {
    readonly kind: string;
    readonly tree: MessageTree;

    constructor(failure: CoreFailure) {
        super(failure.english);
        this.name = "CoreError";
        this.kind = failure.kind;
        this.tree = failure.message;
    }
}

export interface CoreResult<T> {
    value?: T;
    error?: CoreFailure;
}

export function unwrap<T>(result: CoreResult<T>): T {
    if (result.error) {
        throw new CoreError(result.error);
    }
    return result.value as T;
}

// Bytes the module hands out: copies in ordinary memory.
export type Bytes = Uint8Array<ArrayBuffer>;

// Randomize Stats' options as its dialog holds them (the core reads and writes their one line).
export interface TRandomOptions {
    mode: "free" | "shuffle" | "keep-totals" | "balance";
    scope: "all" | "team" | "fighter";
    stats: boolean[];
    bounds: Array<[number, number]>;
    tolerance: number;
    // From 0: the team and fighter of a team's or a fighter's scope.
    team: number;
    member: number;
}

export interface FieldState {
    cell: number;
    shown: number;
    stored: number;
    original: number;
}

// A save the page writes itself: where writes, bytes go at offset.
export interface PlannedSave {
    changedOutside: number[];
    writes: boolean;
    offset: number;
    bytes: Bytes;
}

// A patch chosen, as the module reads it.
export interface TPatchInput {
    name: string;
    bytes: Uint8Array;
}

export interface TStatChange {
    cell: number;
    from: number;
    to: number;
    cutOff: boolean;
    // The values as the preview shows them (beyond a column, or cut off, named so).
    fromText: MessageTree;
    toText: MessageTree;
}

export interface TPatchPreview {
    name: string;
    format: "ips" | "bps";
    mismatch: boolean;
    conflicts: boolean;
    base: MessageTree;
    // A BPS patch's notes, line by line, cleaned as names are.
    notes: string[];
    effect: { stats: TStatChange[]; otherBytes: number; ranges: string; size: MessageTree | null } | null;
}

// Patches stacked: each patch's part, the conflicts, and the result's bytes
// where they were asked for.
export interface TStackPreview {
    applicable: boolean;
    patches: TPatchPreview[];
    conflicts: MessageTree[];
    blocked: boolean;
    result: Bytes | null;
    // What Apply writes: every stat the result holds otherwise than the base.
    resultStats: TStatChange[];
    judgement: MessageTree | null;
}

export interface TDigests {
    crc32: string;
    md5: string;
    sha1: string;
    sha256: string;
    // The four as ROM Information shows them, a line each.
    lines: string;
}

// A fighter's row of the overview.
export interface TOverviewRow {
    shown: number[];      // the eight stats, then the Total
    original: number[];
    stored: number[];
    storedTotal: number;
}

// Adjust Stats as the dialog stands; the amount as typed, read by the core.
export interface TAdjustmentInput {
    stat: number | null;
    scope: "fighter" | "team" | "all";
    team: number;
    member: number;
    operation: "set" | "add" | "scale";
    amount: string;
}

// Where a block is pasted in the overview, and its names in the language shown.
export interface TBlockPlace {
    records: number[];
    top: number;
    bottom: number;
    left: number;
    right: number;
}

export interface TBlockTexts {
    header: string[];
    fighters: string[];
    cellNames: string[][];
}

// A new copy's name, the copies it makes too many, and the copies of this ROM.
export interface TBackupPlan {
    name: string;
    prune: string[];
    mine: string[];
}

export interface CoreDocument {
    open(header: Uint8Array, area: Uint8Array, fileSize: number, shownName: string, acceptDoubts: boolean): CoreResult<{ opened: boolean; doubts?: MessageTree }>;
    isOpen(): boolean;
    teamFields(team: number): CoreResult<FieldState[]>;
    stats(): CoreResult<{ edited: Bytes; file: Bytes; original: Bytes }>;
    unsavedTeams(): CoreResult<number[]>;
    typeIntoField(cell: number, text: string): CoreResult<{ valid: boolean; changed: boolean }>;
    leaveField(): CoreResult<null>;
    // The steps Undo and Redo would take, named by the core; null for none.
    history(): CoreResult<{ undo: MessageTree | null; redo: MessageTree | null }>;
    undo(): CoreResult<number | null>;
    redo(): CoreResult<number | null>;
    takeFileAsItIsNow(bytes: Uint8Array): CoreResult<number[]>;
    needsBackup(): boolean;
    backupSettled(backup: string): CoreResult<null>;
    checkOriginalSize(size: number, name: string, romName: string): CoreResult<null>;
    teamTotals(): CoreResult<number[]>;
    planBackup(names: string[], time: number, kept: number): CoreResult<TBackupPlan>;
    // Where a save of team would write, and what: for the node tests.
    recordWrites(team: number): CoreResult<{ offset: number; bytes: Bytes }[]>;
    save(team: number, overwrite: boolean): CoreResult<{ changedOutside: number[] }>;
    planSave(team: number, overwrite: boolean): CoreResult<PlannedSave>;
    plannedSaveWritten(): CoreResult<null>;
    plannedSaveFailed(mayHaveWritten: boolean): CoreResult<null>;
    fileBytes(): CoreResult<Bytes>;
    editedImage(): CoreResult<Bytes>;
    changeAll(name: string, stats: Uint8Array): CoreResult<boolean>;
    setOriginal(stats: Uint8Array): CoreResult<null>;
    revert(firstCell: number, count: number, name: string): CoreResult<boolean>;
    copyRecords(team: number, member: number, count: number): CoreResult<string>;
    pasteRecords(team: number, member: number, count: number, text: string, name: string): CoreResult<boolean>;
    overview(): CoreResult<TOverviewRow[]>;
    applySharedLink(text: string, opened: Uint8Array, linkName: string, romName: string, name: string): CoreResult<number>;
    // This tab's journal of the changes not saved, or null where none is unsaved.
    // time: milliseconds since 1970, UTC, as Date.now() gives it.
    journal(name: string, time: number): CoreResult<string | null>;
    journalFileChanged(journal: string): CoreResult<boolean>;
    // Randomize Stats for the shown fighter member of team, applied as one step named with the seed unless only previewed.
    randomize(seed: string, options: string, team: number, member: number, apply: boolean):
        CoreResult<{ stats: Bytes; teamGap: number | null; totalsBefore: number[]; totalsAfter: number[] }>;
    // A closed tab's journal's changes over the file as it is now, as one step named name.
    recover(journal: string, name: string): CoreResult<boolean>;
    pasteBlock(place: TBlockPlace, texts: TBlockTexts, text: string, name: string): CoreResult<boolean>;
    adjustStats(adjustment: TAdjustmentInput, name: string, apply: boolean): CoreResult<{ changed: number; heldAtLimit: number; keptBeyondRange: number }>;
    delete(): void;
}

export interface Core {
    Document: new () => CoreDocument;
    isAcceptedFieldCharacter(codePoint: number): boolean;
    fieldNumber(text: string): number | null;
    judgedArea(): { headerSize: number; start: number; end: number };
    // A ROM or a patch of size bytes refused where it is larger than the core reads.
    checkFileSize(kind: "rom" | "patch", size: number, name: string): CoreResult<null>;
    limits(): { table: number; patch: number; pasted: number };
    tables(): CoreTables;
    labelledName(name: string, label: string): string;
    withExtension(name: string, extension: string): string;
    shownValue(text: string, stat: number): number | null;
    statValueText(cell: number, value: number): MessageTree;
    crc32(bytes: Uint8Array): string;
    // ROM Information's checksums and digests, of the whole file and of its data after the header.
    romHashes(bytes: Uint8Array): { file: TDigests; data: TDigests | null };
    // The seed's form where seed (not empty) and options made edited from base's records and that is shorter.
    sharedLinkText(base: Uint8Array, edited: Uint8Array, seed: string, options: string): CoreResult<string>;
    readSharedLink(text: string): CoreResult<{ size: number; crc: string; changes: number; seed: string | null }>;
    // A checked patch; one that would not give edited (named editedName) back is refused.
    makePatch(format: "ips" | "bps", original: Uint8Array, edited: Uint8Array, editedName: string, notes: string): CoreResult<Bytes>;
    applyPatches(base: Uint8Array, patches: TPatchInput[], inOrder: boolean, ignoreChecksum: boolean,
                 resultName: string): CoreResult<{ result: Bytes | null; conflicts: number }>;
    previewPatches(base: Uint8Array, patches: TPatchInput[], inOrder: boolean, ignoreChecksum: boolean,
                   baseNames: string[], resultName: string): CoreResult<TStackPreview>;
    exportTable(stats: Uint8Array, format: "csv" | "json"): CoreResult<string>;
    importTable(bytes: Uint8Array, shownName: string, fileStats: Uint8Array, records: Uint8Array): CoreResult<{ stats: Bytes; rows: number; changed: number }>;
    judgeRom(bytes: Uint8Array, shownName: string): CoreResult<{ stats: Uint8Array; statsOutside: number; doubts: MessageTree | null }>;
    // Whether bytes (a file's first four at least) are a ZIP archive's or a gzip file's.
    isArchive(bytes: Uint8Array): boolean;
    // Randomize Stats from seed, the options as their one line of text.
    // A new seed from the system's entropy, as the window draws one.
    drawnSeed(): string;
    randomizeStats(records: Uint8Array, seed: string, options: string): CoreResult<{ stats: Bytes; teamGap: number | null }>;
    readRandomOptions(text: string): CoreResult<TRandomOptions>;
    // The change list from a to b, as zembrit diff prints it.
    statChangesText(a: Uint8Array, b: Uint8Array, format: "text" | "csv"): CoreResult<string>;
    randomOptionsLine(options: TRandomOptions): CoreResult<string>;
    // What a journal's text holds, or null for no journal.
    readJournal(text: string): { name: string; size: number; time: number; unsavedTeams: number[] } | null;
    // The ROMs an archive holds, in name order; [""] for a gzip file.
    archiveRoms(bytes: Uint8Array, shownName: string): CoreResult<string[]>;
    romInArchive(bytes: Uint8Array, shownName: string, entry: string): CoreResult<Bytes>;
    // The patches a file holds: itself, or every .ips and .bps file of a ZIP archive in name order.
    patchesIn(bytes: Uint8Array, shownName: string): CoreResult<TPatchInput[]>;
}

declare global {
    // Set by zembrit_core.js, loaded before the page's script.
    function createZembritCore(options: object): Promise<Core>;
}

// The module, its files found beside base (the page's or the worker's address).
export function loadCore(base: string): Promise<Core> {
    return createZembritCore({ locateFile: (file: string) => new URL(file, base).href });
}
