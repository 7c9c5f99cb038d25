// Load Rom and Save Current: a ROM chosen, dropped or read again, judged as
// the window judges it; the shown team saved into the file or downloaded;
// and the questions before changes not saved are dropped.
import { Fill, Named, tr } from "./catalogue";
import type { TCommand } from "./commands";
import { Caption, Key } from "./commands";
import { unwrap } from "./core";
import { OnFilesChosen } from "./chosen_files";
import { Ask, AskToOpenAnyway, Confirm } from "./dialogs";
import { Element } from "./elements";
import { ErrorText, Guarded } from "./errors";
import { TeamList } from "./names";
import type { TPage } from "./page";
import { PageTexts } from "./page_texts.js";
import type { ChosenRom, JudgedParts } from "./rom_file";
import { ArchivedRomFileName, DroppedRom, PickRom, ReadJudgedParts, ReadRom } from "./rom_file";
import type { SaveTarget } from "./save";
import { SaveTeam } from "./save";
import { TSaveNews } from "./save_news";
import { MarkShown } from "./marks";
import type { TSession } from "./session";

// Whether the teams not saved may be dropped: none, or the user says so.
export async function MayDropChanges(session: TSession): Promise<boolean> {
    const unsaved = session.state.unsaved;
    return unsaved.length === 0 ||
        Confirm(Fill(tr("Web", PageTexts.dropChanges), [TeamList(unsaved)]), tr("Web", PageTexts.dropChangesButton));
}

// Opens the file judged by its parts as a load does, asking about doubts,
// as the session's file target: whether it was opened.
export async function OpenJudged(session: TSession, parts: JudgedParts, size: number, target: SaveTarget): Promise<boolean> {
    const OpenAs = (acceptDoubts: boolean) => session.Step((document_, file) => {
        const result = unwrap(document_.open(parts.header, parts.area, size, target.name, acceptDoubts));
        if (result.opened) Object.assign(file, { target, opened: null, original: null });
        return result;
    });
    const result = await OpenAs(false);
    if (result.opened) return true;
    if (!result.doubts || !(await AskToOpenAnyway(target.name, result.doubts))) return false;
    return (await OpenAs(true)).opened;
}

// A browser's failure to read a file, named with the file.
const NotOpened = (name: string, error: unknown) =>
    new Error(Fill(tr("Web", PageTexts.notOpened), [Named(name), ErrorText(error)]));

// The ROM inside the archive chosen (which the user picks where it holds
// several), as a file of its own that no save writes into the archive;
// null when the user picks none.
async function RomOutOfArchive(page: TPage, archive: File): Promise<ChosenRom | null> {
    const { core } = page;
    const bytes = await ReadRom(archive).catch((error: unknown) => { throw NotOpened(archive.name, error); });
    const entries = unwrap(core.archiveRoms(bytes, archive.name));
    const entry = entries.length === 1 ? entries[0] : await Ask(
        Fill(tr("Questions", "%1 holds several ROMs. Which one do you want to open?"), [Named(archive.name)]),
        [...entries.map((name) => ({ text: name, value: name as string | null })), { text: tr("Web", PageTexts.cancel), value: null }],
        null);
    if (entry === null) return null;
    const image = unwrap(core.romInArchive(bytes, archive.name, entry));
    return { file: new File([image], ArchivedRomFileName(archive.name, entry)), handle: null, archive: archive.name };
}

async function OpenRom(page: TPage, given: ChosenRom | null, reloading = false): Promise<void> {
    const { core, session, form } = page;
    if (!given) return;
    // The span bench/web_page_bench.mjs measures: file chosen to fields shown.
    performance.mark("zembrit-rom-chosen");
    if (!reloading && !(await MayDropChanges(session))) return;
    // The core's limit, in its words: no ROM of this game comes near it.
    unwrap(core.checkFileSize("rom", given.file.size, given.file.name));
    let chosen: ChosenRom | null = given;
    let parts = await ReadJudgedParts(given.file, core.judgedArea()).catch((error: unknown) => { throw NotOpened(given.file.name, error); });
    if (core.isArchive(parts.header)) {
        chosen = await RomOutOfArchive(page, given.file);
        if (!chosen) return;
        parts = await ReadJudgedParts(chosen.file, core.judgedArea());
    }
    const file = chosen.file;
    if (!reloading) form.ShowFirstTeam();
    const target: SaveTarget = { name: file.name, handle: chosen.handle, file, made: false, archive: chosen.archive };
    if (!(await OpenJudged(session, parts, file.size, target))) return;
    session.Say();
    MarkShown("zembrit-rom-shown");
    // The copy saves work on follows; a save waits for it. A change by
    // another program between the two reads is asked about at the save.
    unwrap(core.checkFileSize("rom", file.size, file.name));
    const bytes = await ReadRom(file).catch((error: unknown) => { throw NotOpened(file.name, error); });
    await session.Step((document_, working) => {
        unwrap(document_.takeFileAsItIsNow(bytes));
        working.opened = bytes;
    });
    if (reloading) session.Say(Fill(tr("Web", PageTexts.reloaded), [Named(file.name)]));
}

// The file read again where the page can read it again, after the
// window's question about the changes that go.
export async function ReloadRom(page: TPage, target: SaveTarget): Promise<void> {
    const unsaved = page.session.state.unsaved;
    if (unsaved.length > 0 && !(await Confirm(Fill(tr("Questions", "Discard changes to %1 and reload the file?"), [TeamList(unsaved)]),
        tr("Web", PageTexts.dropChangesButton)))) return;
    const again = target.handle
        ? { file: await target.handle.getFile().catch((error: unknown) => { throw NotOpened(target.name, error); }), handle: target.handle }
        : target.file ? { file: target.file, handle: null, archive: target.archive } : null;
    if (!again) throw new Error(Fill(tr("Web", PageTexts.cannotReload), [Named(target.name)]));
    await OpenRom(page, again, true);
}

async function SaveCurrent(page: TPage, news: TSaveNews, team: number): Promise<void> {
    const { session } = page;
    const target = session.state.target;
    if (!target) return;
    const outcome = await SaveTeam(session, team, target);
    if (outcome?.reload) {
        await ReloadRom(page, target);
    } else if (outcome) {
        session.Say(...outcome.said);
        news.Tell(target, [team]);
    }
}

export function FilesCommands(page: TPage): TCommand[] {
    const { session } = page;
    const input = Element<HTMLInputElement>("rom-input");
    const news = new TSaveNews(() => session.state.target, (teams) => {
        const target = session.state.target;
        if (target) session.Say(Fill(tr("Web", PageTexts.savedElsewhere), [TeamList(teams), Named(target.name)]));
    });
    OnFilesChosen(input, Guarded((files: File[]) => session.Command(() => OpenRom(page, { file: files[0], handle: null }))));
    const zone = Element("drop-zone");
    zone.addEventListener("dragover", (event) => {
        event.preventDefault();
        zone.classList.add("dropping");
    });
    zone.addEventListener("dragleave", () => zone.classList.remove("dropping"));
    zone.addEventListener("drop", Guarded((event: DragEvent) => {
        event.preventDefault();
        zone.classList.remove("dropping");
        if (!event.dataTransfer) return;
        const chosen = DroppedRom(event.dataTransfer);
        return session.Command(async () => OpenRom(page, await chosen));
    }));
    window.addEventListener("beforeunload", (event) => {
        if (session.state.unsaved.length > 0) {
            event.preventDefault();
            event.returnValue = "";
        }
    });
    return [
        {
            id: "LoadButton", caption: Caption("TMainForm", "Load Rom"), listed: Caption("TMainForm", "&Load Rom…"), keys: [Key("Ctrl+O")],
            enabled: () => true, run: async () => OpenRom(page, await PickRom(input)),
        },
        {
            id: "SaveButton", caption: Caption("TMainForm", "Save Current"), listed: Caption("TMainForm", "&Save Current"), keys: [Key("Ctrl+S")],
            run: async (place) => {
                try {
                    await SaveCurrent(page, news, place.team);
                } finally {
                    session.Changed("backups");
                }
            },
        },
    ];
}
