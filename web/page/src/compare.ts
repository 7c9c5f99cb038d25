// Compare With Original, Revert Fighter and Revert Team: the original
// another file gives, and the edits against it undone, a step each.
import { Fill, Named, tr } from "./catalogue";
import type { TCommand, TPlace } from "./commands";
import { Caption, PlaceName } from "./commands";
import { unwrap } from "./core";
import { OnFilesChosen, OpenChooser } from "./chosen_files";
import { AskToOpenAnyway } from "./dialogs";
import { Element } from "./elements";
import { ErrorText, Guarded } from "./errors";
import { CellsPerTeam, StatsPerFighter } from "./names";
import type { TPage } from "./page";
import { PageTexts } from "./page_texts.js";
import type { TSession } from "./session";

// The original another file gives: of the same size as the open ROM, judged
// as a load judges it; Create Patch and Share as Link measure against it.
async function CompareWithOriginal(page: TPage, file: File): Promise<void> {
    await CompareWith(page, file, file.name);
}

// The same for any file or blob named name: a chosen file, or a copy kept
// in this browser ("Compare With It" in the list of backups).
export async function CompareWith(page: TPage, file: Blob, name: string): Promise<void> {
    const { core, session } = page;
    const romName = session.state.target?.name ?? "";
    await session.Read((document_) => unwrap(document_.checkOriginalSize(file.size, name, romName)));
    const bytes = await file.arrayBuffer().then((read) => new Uint8Array(read), (error: unknown) => {
        throw new Error(Fill(tr("Web", PageTexts.notOpened), [Named(name), ErrorText(error)]));
    });
    const judged = unwrap(core.judgeRom(bytes, name));
    if (judged.doubts && !(await AskToOpenAnyway(name, judged.doubts))) return;
    await session.Step((document_, working) => {
        unwrap(document_.setOriginal(judged.stats));
        working.original = bytes;
    });
    session.Say(Fill(tr("Web", PageTexts.compared), [Named(name)]));
}

async function Revert(session: TSession, place: TPlace, whole: boolean): Promise<void> {
    const changed = await session.Step((document_) => unwrap(whole
        ? document_.revert(place.team * CellsPerTeam, CellsPerTeam, "Revert Team")
        : document_.revert(place.team * CellsPerTeam + place.member * StatsPerFighter, StatsPerFighter, "Revert Fighter")));
    session.Say(Fill(tr("Web", changed ? PageTexts.reverted : PageTexts.revertedSame),
        [PlaceName(place, whole)]));
}

export function CompareCommands(page: TPage): TCommand[] {
    const { session } = page;
    const input = Element<HTMLInputElement>("original-input");
    OnFilesChosen(input, Guarded((files: File[]) => session.Command(() => CompareWithOriginal(page, files[0]))));
    return [
        { id: "CompareButton", caption: Caption("TMainForm", "Compare With &Original…"), beside: true, run: () => OpenChooser(input) },
        { id: "RevertFighterButton", caption: Caption("TMainForm", "Revert &Fighter to Original"), run: (place) => Revert(session, place, false) },
        { id: "RevertTeamButton", caption: Caption("TMainForm", "Revert &Team to Original"), run: (place) => Revert(session, place, true) },
    ];
}
