// Compare With Original, Revert Fighter and Revert Team, Copy and Paste of a
// fighter or a team: the window's commands on the core's functions.
import { Fill, Named, tr } from "./catalogue";
import type { Core, CoreDocument } from "./core";
import { CoreError, unwrap } from "./core";
import { AskToOpenAnyway } from "./dialogs";
import { ErrorText } from "./errors";
import { CellsPerTeam, MembersPerTeam, StatsPerFighter } from "./names";
import { PageTexts } from "./page_texts.js";

// A step's name as the document keeps it: the text's context and English
// source, so that Undo names it in the language shown when it is named.
export function StepOf(context: string, source: string): string {
    return `${context}\n${source}`;
}

const Compare = "ui::TCompareFeature";
const Edit = "ui::TEditFeature";

// The original another file gives: of the same size as the open ROM, judged
// as a load judges it. Its bytes and name when one was taken, for Create
// Patch and Share as Link.
export async function CompareWithOriginal(core: Core, document_: CoreDocument, file: File,
                                          romName: string): Promise<{ bytes: Uint8Array; name: string } | null> {
    unwrap(document_.checkOriginalSize(file.size, file.name, romName));
    const bytes = await file.arrayBuffer().then((read) => new Uint8Array(read), (error: unknown) => {
        throw new Error(Fill(tr("Web", PageTexts.notOpened), [Named(file.name), ErrorText(error)]));
    });
    const judged = unwrap(core.judgeRom(bytes, file.name));
    if (judged.doubts && !(await AskToOpenAnyway(file.name, judged.doubts))) return null;
    unwrap(document_.setOriginal(judged.stats));
    return { bytes, name: file.name };
}

// Whether a value changed.
export function RevertFighter(document_: CoreDocument, team: number, member: number): boolean {
    return unwrap(document_.revert(team * CellsPerTeam + member * StatsPerFighter, StatsPerFighter, StepOf(Compare, "Revert Fighter")));
}

export function RevertTeam(document_: CoreDocument, team: number): boolean {
    return unwrap(document_.revert(team * CellsPerTeam, CellsPerTeam, StepOf(Compare, "Revert Team")));
}

export async function CopyRecords(document_: CoreDocument, team: number, member: number, whole: boolean): Promise<void> {
    const text = unwrap(whole ? document_.copyRecords(team, 0, MembersPerTeam) : document_.copyRecords(team, member, 1));
    await navigator.clipboard.writeText(text).catch((error: unknown) => {
        throw new Error(Fill(tr("Web", PageTexts.notCopied), [ErrorText(error)]));
    });
}

// Whether a value changed. A text longer than the core reads is handed on
// cut just past the limit: the core refuses it in its words, unread.
export async function PasteRecords(document_: CoreDocument, team: number, member: number, whole: boolean, limit: number): Promise<boolean> {
    const clipboard = await navigator.clipboard.readText().catch((error: unknown) => {
        throw new Error(Fill(tr(Edit, "Nothing was pasted: %1"), [ErrorText(error)]));
    });
    const text = clipboard.length > limit ? clipboard.slice(0, limit + 1) : clipboard;
    try {
        return unwrap(whole
            ? document_.pasteRecords(team, 0, MembersPerTeam, text, StepOf(Edit, "Paste Team"))
            : document_.pasteRecords(team, member, 1, text, StepOf(Edit, "Paste Fighter")));
    } catch (error) {
        if (error instanceof CoreError && error.kind === "PasteError") {
            throw new Error(Fill(tr(Edit, "Nothing was pasted: %1"), [ErrorText(error)]));
        }
        throw error;
    }
}
