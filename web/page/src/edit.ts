// Undo and Redo, Copy and Paste of a fighter or a team, and Adjust Stats:
// the window's Edit menu, each change one step of the document's history.
import type { MessageTree } from "./catalogue";
import { ButtonText, Fill, Translated, tr } from "./catalogue";
import type { TCommand, TPlace } from "./commands";
import { Caption, Key, PlaceName } from "./commands";
import { CoreError, unwrap } from "./core";
import { TAdjustStats } from "./adjust";
import { TRandomizeStats } from "./randomize";
import { ErrorText } from "./errors";
import { MembersPerTeam } from "./names";
import type { TPage } from "./page";
import { PageTexts } from "./page_texts.js";
import type { TSession } from "./session";

const Edit = "ui::TEditFeature";

async function Step(page: TPage, direction: "undo" | "redo"): Promise<void> {
    const { session, form } = page;
    const name = session.state.history[direction];
    const cell = await session.Step((document_) => unwrap(direction === "undo" ? document_.undo() : document_.redo()));
    if (cell === null) return;
    form.ShowCell(cell);
    if (name) session.Say(Fill(tr("Web", direction === "undo" ? PageTexts.undone : PageTexts.redone), [Translated(name)]));
}

async function CopyRecords(session: TSession, place: TPlace, whole: boolean): Promise<void> {
    const text = await session.Read((document_) =>
        unwrap(whole ? document_.copyRecords(place.team, 0, MembersPerTeam) : document_.copyRecords(place.team, place.member, 1)));
    await navigator.clipboard.writeText(text).catch((error: unknown) => {
        throw new Error(Fill(tr("Web", PageTexts.notCopied), [ErrorText(error)]));
    });
    session.Say(Fill(tr("Web", PageTexts.copied), [PlaceName(place, whole)]));
}

// A text longer than the core reads is handed on cut just past the limit:
// the core refuses it in its words, unread.
async function PasteRecords(page: TPage, place: TPlace, whole: boolean): Promise<void> {
    const { core, session } = page;
    const clipboard = await navigator.clipboard.readText().catch((error: unknown) => {
        throw new Error(Fill(tr(Edit, "Nothing was pasted: %1"), [ErrorText(error)]));
    });
    const limit = core.limits().pasted;
    const text = clipboard.length > limit ? clipboard.slice(0, limit + 1) : clipboard;
    let changed: boolean;
    try {
        changed = await session.Step((document_) => unwrap(whole
            ? document_.pasteRecords(place.team, 0, MembersPerTeam, text, "Paste Team")
            : document_.pasteRecords(place.team, place.member, 1, text, "Paste Fighter")));
    } catch (error) {
        if (error instanceof CoreError && error.kind === "PasteError") {
            throw new Error(Fill(tr(Edit, "Nothing was pasted: %1"), [ErrorText(error)]));
        }
        throw error;
    }
    session.Say(Fill(tr("Web", changed ? PageTexts.pasted : PageTexts.pastedSame),
        [PlaceName(place, whole)]));
}

export function EditCommands(page: TPage): TCommand[] {
    const { session } = page;
    const adjustStats = new TAdjustStats(session);
    const randomizeStats = new TRandomizeStats(page.core, session);
    // "Undo Paste Team": the step's name in the language shown.
    const Tooltip = (text: string, step: MessageTree | null) => (step ? ButtonText(Fill(text, [Translated(step)])) : "");
    return [
        {
            id: "UndoButton", caption: Caption(Edit, "&Undo"), listed: Caption("TMainForm", "&Undo"), keys: [Key("Ctrl+Z")], beside: true,
            enabled: (state) => state.history.undo !== null, tooltip: (state) => Tooltip(tr(Edit, "&Undo %1"), state.history.undo),
            run: () => Step(page, "undo"),
        },
        {
            id: "RedoButton", caption: Caption(Edit, "&Redo"), listed: Caption("TMainForm", "&Redo"), keys: [Key("Ctrl+Y"), Key("Ctrl+Shift+Z")],
            beside: true, enabled: (state) => state.history.redo !== null, tooltip: (state) => Tooltip(tr(Edit, "&Redo %1"), state.history.redo),
            run: () => Step(page, "redo"),
        },
        // The browser takes the window's Ctrl+Shift+C for its inspector.
        {
            id: "CopyFighterButton", caption: Caption("TMainForm", "&Copy Fighter"), keys: [Key("Alt+Shift+C")],
            run: (place) => CopyRecords(session, place, false),
        },
        { id: "CopyTeamButton", caption: Caption("TMainForm", "C&opy Team"), run: (place) => CopyRecords(session, place, true) },
        {
            id: "PasteFighterButton", caption: Caption("TMainForm", "&Paste Fighter"), keys: [Key("Alt+Shift+V")],
            run: (place) => PasteRecords(page, place, false),
        },
        { id: "PasteTeamButton", caption: Caption("TMainForm", "Paste T&eam"), run: (place) => PasteRecords(page, place, true) },
        {
            id: "AdjustStatsButton", caption: Caption("TMainForm", "&Adjust Stats…"),
            run: async (place) => {
                const changed = await adjustStats.Run(place.team, place.member);
                if (changed !== null) session.Say(Fill(tr("Web", PageTexts.adjusted), [changed]));
            },
        },
        {
            id: "RandomizeStatsButton", caption: Caption("TMainForm", "Rando&mize Stats…"),
            run: async (place) => {
                const seed = await randomizeStats.Run(place.team, place.member);
                if (seed !== null) session.Say(Fill(tr("Web", PageTexts.randomized), [seed]));
            },
        },
    ];
}
