// Compare With Original, Revert Fighter and Revert Team, Copy and Paste of a
// fighter or a team: the window's commands on the core's functions.
import { Fill, tr } from "./catalogue";
import type { Core, CoreDocument } from "./core";
import { CoreError, unwrap } from "./core";
import { ChooseFiles } from "./chosen_files";
import { AskToOpenAnyway } from "./dialogs";
import { ErrorText } from "./errors";
import { CellsPerTeam, MembersPerTeam, StatsPerFighter } from "./names";

// A step's name as the document keeps it: the text's context and English
// source, so that Undo names it in the language shown when it is named.
export function StepOf(context: string, source: string): string {
    return `${context}\n${source}`;
}

const Compare = "ui::TCompareFeature";
const Edit = "ui::TEditFeature";

// The original another file gives: of the same size as the open ROM, judged
// as a load judges it. Its bytes when one was taken, for Create Patch.
export async function CompareWithOriginal(core: Core, document_: CoreDocument, input: HTMLInputElement, romName: string, romSize: number): Promise<Uint8Array | null> {
    const [file] = await ChooseFiles(input);
    if (!file) return null;
    if (file.size !== romSize) {
        throw new Error(Fill(tr(Compare, "%1 cannot be the original of %2: it is %3 bytes long, and %2 is %4 bytes long"),
            [file.name, romName, file.size, romSize]));
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    const judged = unwrap(core.judgeRom(bytes, file.name));
    if (judged.doubts && !(await AskToOpenAnyway(file.name, judged.doubts))) return null;
    unwrap(document_.setOriginal(judged.stats));
    return bytes;
}

export function RevertFighter(document_: CoreDocument, team: number, member: number): void {
    unwrap(document_.revert(team * CellsPerTeam + member * StatsPerFighter, StatsPerFighter, StepOf(Compare, "Revert Fighter")));
}

export function RevertTeam(document_: CoreDocument, team: number): void {
    unwrap(document_.revert(team * CellsPerTeam, CellsPerTeam, StepOf(Compare, "Revert Team")));
}

export async function CopyRecords(document_: CoreDocument, team: number, member: number, whole: boolean): Promise<void> {
    const text = unwrap(whole ? document_.copyRecords(team, 0, MembersPerTeam) : document_.copyRecords(team, member, 1));
    await navigator.clipboard.writeText(text);
}

export async function PasteRecords(document_: CoreDocument, team: number, member: number, whole: boolean): Promise<void> {
    const text = await navigator.clipboard.readText();
    try {
        unwrap(whole
            ? document_.pasteRecords(team, 0, MembersPerTeam, text, StepOf(Edit, "Paste Team"))
            : document_.pasteRecords(team, member, 1, text, StepOf(Edit, "Paste Fighter")));
    } catch (error) {
        if (error instanceof CoreError && error.kind === "PasteError") {
            throw new Error(Fill(tr(Edit, "Nothing was pasted: %1"), [ErrorText(error)]));
        }
        throw error;
    }
}
