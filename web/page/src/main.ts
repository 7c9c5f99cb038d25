// The page: the form, its commands and their keys, wired to the core's
// document. What a command does lies in the core; here it is shown.
import { ButtonText, Fill, LanguageInUse, Languages, PreferredLanguage, tr, UseLanguage } from "./catalogue";
import type { CoreDocument } from "./core";
import { loadCore, unwrap } from "./core";
import { BackupFolder, TBackups } from "./backups";
import { AskToOpenAnyway, Confirm, Tell } from "./dialogs";
import { ClearError, ErrorText, Guarded, ShowError } from "./errors";
import { Element } from "./elements";
import { TForm } from "./form";
import { CellsPerTeam, StepName, TeamList } from "./names";
import { PageTexts } from "./page_texts.js";
import { ChosenRom, DroppedRom, JudgedPartsOf, PickRom, ReadJudgedParts, ReadRom } from "./rom_file";
import { Download, SaveTarget, SaveTeam, WritesInPlace } from "./save";
import { CreatePatch, TApplyPatches } from "./patches";
import { ExportTable, ImportTable } from "./tables";
import { Stem } from "./chosen_files";
import { TAdjustStats } from "./adjust";
import { CompareWithOriginal, CopyRecords, PasteRecords, RevertFighter, RevertTeam } from "./edit_commands";
import { ShowShortcuts } from "./shortcuts";
import { TOverview } from "./overview";
import { TSharedLink } from "./shared_link";

const Version = "0.1.0";
const LanguageKey = "zembrit-editor.language";

function On<E extends Event>(target: EventTarget, type: string, handler: (event: E) => unknown): void {
    target.addEventListener(type, Guarded(handler) as EventListener);
}

async function Start(): Promise<void> {
    const core = await loadCore();
    const backups = new TBackups(core);
    const document_: CoreDocument = new core.Document(BackupFolder);
    let target: SaveTarget | null = null;
    // The file as opened, and the original chosen with Compare With
    // Original: Create Patch makes its patch against the original where one
    // was chosen, else against the file as opened.
    let opened: Uint8Array | null = null;
    let original: Uint8Array | null = null;
    const applyPatches = new TApplyPatches(core);
    const adjustStats = new TAdjustStats();
    const overview = new TOverview(document_, () => Refresh());
    const sharedLink = new TSharedLink(core);
    let romSize = 0;
    // One command at a time: a second click while a save or a load runs waits for it.
    let running: Promise<unknown> = Promise.resolve();
    const Serial = (task: () => Promise<unknown>) => () => {
        running = running.then(task, task);
        return running;
    };

    const form = new TForm(core, {
        typed: (cell, text) => Guarded(() => {
            if (unwrap(document_.typeIntoField(cell, text)).changed) Refresh();
        })(new Event("typed")),
        left: (cell) => Guarded(() => {
            const field = Element<HTMLInputElement>(`StatsEdit${(cell % CellsPerTeam) + 1}`);
            unwrap(document_.leaveField());
            form.ShowStoredIfNoNumber(document_, cell, core.fieldNumber(field.value) !== null);
            Refresh();
        })(new Event("left")),
    });

    const ShowBackups = () => backups.Show(Element("backups-list"), Element("backups-note"), Download);

    function Refresh(): void {
        form.Show(document_.isOpen() ? document_ : null);
        const open = document_.isOpen();
        const history = open ? unwrap(document_.history()) : { undo: "", redo: "" };
        const undo = Element<HTMLButtonElement>("UndoButton");
        const redo = Element<HTMLButtonElement>("RedoButton");
        undo.disabled = history.undo === "";
        redo.disabled = history.redo === "";
        undo.textContent = ButtonText(tr("ui::TEditFeature", "&Undo"));
        redo.textContent = ButtonText(tr("ui::TEditFeature", "&Redo"));
        undo.title = history.undo ? ButtonText(Fill(tr("ui::TEditFeature", "&Undo %1"), [StepName(history.undo)])) : "";
        redo.title = history.redo ? ButtonText(Fill(tr("ui::TEditFeature", "&Redo %1"), [StepName(history.redo)])) : "";
        for (const id of ["SaveButton", "CreatePatchButton", "ApplyPatchesButton", "ImportTableButton", "ExportTableButton",
                          "CompareButton", "CopyFighterButton", "CopyTeamButton", "PasteFighterButton", "PasteTeamButton",
                          "RevertFighterButton", "RevertTeamButton", "AdjustStatsButton", "OverviewButton", "ShareButton"]) {
            Element<HTMLButtonElement>(id).disabled = !open;
        }
        const unsaved = open ? unwrap(document_.unsavedTeams()) : [];
        document.title = open && target
            ? `${unsaved.length > 0 ? "*" : ""}${target.name} \u2014 Zembrit Editor`
            : "Zembrit Editor";
        Element("rom-name").textContent = target ? target.name : "";
        Element("save-note").textContent = target
            ? tr("Web", WritesInPlace(target) ? PageTexts.inPlaceNote : PageTexts.downloadNote)
            : "";
        overview.Show();
    }

    // Each command's caption: the window's text for it, its mnemonic and ellipsis left out.
    const Captions: ReadonlyArray<[string, string, string]> = [
        ["about-button", "TMainForm", "&About Zembrit Editor"],
        ["LoadButton", "TMainForm", "Load Rom"],
        ["team-label", "TMainForm", "Team Select:"],
        ["SaveButton", "TMainForm", "Save Current"],
        ["CreatePatchButton", "TMainForm", "Create &Patch…"],
        ["ApplyPatchesButton", "TMainForm", "Apply Pa&tches…"],
        ["ImportTableButton", "TMainForm", "&Import Table…"],
        ["ExportTableButton", "TMainForm", "&Export Table…"],
        ["CompareButton", "TMainForm", "Compare With &Original…"],
        ["CopyFighterButton", "TMainForm", "&Copy Fighter"],
        ["CopyTeamButton", "TMainForm", "C&opy Team"],
        ["PasteFighterButton", "TMainForm", "&Paste Fighter"],
        ["PasteTeamButton", "TMainForm", "Paste T&eam"],
        ["RevertFighterButton", "TMainForm", "Revert &Fighter to Original"],
        ["RevertTeamButton", "TMainForm", "Revert &Team to Original"],
        ["AdjustStatsButton", "TMainForm", "&Adjust Stats…"],
        ["OverviewButton", "TMainForm", "Roster &Overview"],
        ["ShareButton", "Web", PageTexts.share],
    ];

    function NameEverything(): void {
        Element("title").textContent = "Zembrit Editor";
        Element("language-label").textContent = tr("Web", PageTexts.language);
        for (const [id, context, text] of Captions) {
            Element(id).textContent = ButtonText(tr(context, text));
        }
        ShowShortcuts(Element("shortcuts-title"), Element("shortcuts"));
        Element("drop-hint").textContent = tr("Web", PageTexts.dropHint);
        Element("backups-title").textContent = tr("Web", PageTexts.backups);
        ShowBackups();
        Refresh();
    }

    // Whether the teams not saved may be dropped: none, or the user says so.
    async function MayDropChanges(): Promise<boolean> {
        const unsaved = document_.isOpen() ? unwrap(document_.unsavedTeams()) : [];
        return unsaved.length === 0 ||
            Confirm(Fill(tr("Web", PageTexts.dropChanges), [TeamList(unsaved)]), tr("Web", PageTexts.dropChangesButton));
    }

    // Opens the file judged by parts as a load does, asking about doubts:
    // whether it was opened.
    async function OpenJudged(parts: { header: Uint8Array; area: Uint8Array }, size: number, name: string): Promise<boolean> {
        const result = unwrap(document_.open(parts.header, parts.area, size, name, false));
        if (!result.opened && result.doubts) {
            if (!(await AskToOpenAnyway(name, result.doubts))) return false;
            unwrap(document_.open(parts.header, parts.area, size, name, true));
        }
        return true;
    }

    function Opened(name: string, handle: FileSystemFileHandle | null, size: number): void {
        target = { name, handle };
        romSize = size;
        opened = null;
        original = null;
        form.teamSelect.selectedIndex = 0;
        Element("status").textContent = "";
        Refresh();
    }

    async function OpenRom(chosen: ChosenRom | null): Promise<void> {
        if (!chosen) return;
        // The span bench/web_page_bench.mjs measures: file chosen to fields shown.
        performance.mark("zembrit-rom-chosen");
        ClearError();
        if (!(await MayDropChanges())) return;
        const file = chosen.file;
        const parts = await ReadJudgedParts(file, core.judgedArea());
        if (!(await OpenJudged(parts, file.size, file.name))) return;
        Opened(file.name, chosen.handle, file.size);
        performance.mark("zembrit-rom-shown");
        // The copy saves work on follows; a save waits for it. A change by
        // another program between the two reads is asked about at the save.
        const bytes = await ReadRom(file);
        unwrap(document_.takeFileAsItIsNow(bytes));
        opened = bytes;
        const applied = sharedLink.Apply(document_, bytes, file.name);
        if (applied) {
            Element("status").textContent = applied;
            Refresh();
        }
    }

    // A link in the page's address waits for its ROM, or is refused at once.
    function TakeLink(): void {
        const waiting = sharedLink.Take();
        if (waiting) Element("status").textContent = waiting;
    }

    async function Patch(): Promise<void> {
        if (!document_.isOpen() || !target || !opened) return;
        ClearError();
        const said = await CreatePatch(core, document_, original ?? opened, target.name);
        if (said) Element("status").textContent = said;
    }

    // The patches applied to the ROM as edited; the result is downloaded and
    // opened here with the ROM it was made from as its original, so that
    // every stat the patches changed is marked. The open file is not written.
    async function ApplyPatches(): Promise<void> {
        if (!document_.isOpen() || !target) return;
        ClearError();
        const baseStats = unwrap(document_.stats()).edited;
        const result = await applyPatches.Run(Element<HTMLInputElement>("patch-input"), document_, target.name);
        if (!result) return;
        const name = `${Stem(target.name)} (patched).nes`;
        Download(result, name);
        try {
            if (!(await MayDropChanges())) {
                Element("status").textContent = Fill(tr("Web", PageTexts.tableDownloaded), [name]);
                return;
            }
            if (!(await OpenJudged(JudgedPartsOf(result, core.judgedArea()), result.length, name))) return;
        } catch (error) {
            throw new Error(Fill(tr("Web", PageTexts.patchedNotOpened), [name, ErrorText(error)]));
        }
        Opened(name, null, result.length);
        unwrap(document_.takeFileAsItIsNow(result));
        unwrap(document_.setOriginal(baseStats));
        opened = result;
        Element("status").textContent = Fill(tr("Web", PageTexts.patchedDownloaded), [name]);
        Refresh();
    }

    async function Table(direction: "import" | "export"): Promise<void> {
        if (!document_.isOpen() || !target) return;
        ClearError();
        const said = direction === "export"
            ? await ExportTable(core, document_, target.name).then((name) => name && Fill(tr("Web", PageTexts.tableDownloaded), [name]))
            : await ImportTable(core, document_, Element<HTMLInputElement>("table-input"));
        if (said) Element("status").textContent = said;
        Refresh();
    }

    async function SaveCurrent(): Promise<void> {
        if (!document_.isOpen() || !target) return;
        ClearError();
        const said = await SaveTeam(document_, form.Team(), target, backups);
        if (said) Element("status").textContent = said;
        ShowBackups();
        Refresh();
    }

    function Step(direction: "undo" | "redo"): void {
        if (!document_.isOpen()) return;
        const cell = unwrap(direction === "undo" ? document_.undo() : document_.redo());
        if (cell !== null) {
            form.teamSelect.selectedIndex = Math.floor(cell / CellsPerTeam);
            form.Show(document_);
            form.Focus(cell);
        }
        Refresh();
    }

    // The edit commands change the document in one step each, then show it.
    const Edit = (task: () => unknown) => async () => {
        if (!document_.isOpen() || !target) return;
        ClearError();
        await task();
        Refresh();
    };
    const CopyFighter = Edit(() => CopyRecords(document_, form.Team(), form.Member(), false));
    const PasteFighter = Edit(() => PasteRecords(document_, form.Team(), form.Member(), false));

    const input = Element<HTMLInputElement>("rom-input");
    On(Element("CompareButton"), "click", Serial(Edit(async () => {
        original = (await CompareWithOriginal(core, document_, Element("original-input"), target!.name, romSize)) ?? original;
    })));
    On(Element("CopyFighterButton"), "click", Serial(CopyFighter));
    On(Element("CopyTeamButton"), "click", Serial(Edit(() => CopyRecords(document_, form.Team(), 0, true))));
    On(Element("PasteFighterButton"), "click", Serial(PasteFighter));
    On(Element("PasteTeamButton"), "click", Serial(Edit(() => PasteRecords(document_, form.Team(), 0, true))));
    On(Element("RevertFighterButton"), "click", Serial(Edit(() => RevertFighter(document_, form.Team(), form.Member()))));
    On(Element("RevertTeamButton"), "click", Serial(Edit(() => RevertTeam(document_, form.Team()))));
    On(Element("ShareButton"), "click", () => {
        if (!document_.isOpen() || !opened) return;
        ClearError();
        if (!sharedLink.Show(document_, opened)) Element("status").textContent = tr("Web", PageTexts.nothingToShare);
    });
    On(window, "hashchange", () => {
        ClearError();
        TakeLink();
    });
    On(Element("OverviewButton"), "click", () => overview.Toggle(Element("OverviewButton")));
    On(Element("AdjustStatsButton"), "click", Serial(Edit(() => adjustStats.Run(document_, form.Team(), form.Member()))));
    On(Element("LoadButton"), "click", Serial(async () => OpenRom(await PickRom(input))));
    On(Element("SaveButton"), "click", Serial(SaveCurrent));
    On(Element("CreatePatchButton"), "click", Serial(Patch));
    On(Element("ApplyPatchesButton"), "click", Serial(ApplyPatches));
    On(Element("ImportTableButton"), "click", Serial(() => Table("import")));
    On(Element("ExportTableButton"), "click", Serial(() => Table("export")));
    On(Element("UndoButton"), "click", () => Step("undo"));
    On(Element("RedoButton"), "click", () => Step("redo"));
    On(form.teamSelect, "change", () => {
        unwrap(document_.leaveField());
        Refresh();
    });
    On(document, "keydown", (event: KeyboardEvent) => {
        const key = event.key.toLowerCase();
        // The browser takes the window's Ctrl+Shift+C for its inspector.
        if (event.altKey && event.shiftKey && !event.ctrlKey && (event.code === "KeyC" || event.code === "KeyV")) {
            event.preventDefault();
            return Serial(event.code === "KeyC" ? CopyFighter : PasteFighter)();
        }
        if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
        if (key === "z" && !event.shiftKey) {
            event.preventDefault();
            Step("undo");
        } else if (key === "y" || (key === "z" && event.shiftKey)) {
            event.preventDefault();
            Step("redo");
        } else if (key === "s") {
            event.preventDefault();
            return Serial(SaveCurrent)();
        } else if (key === "o") {
            event.preventDefault();
            return Serial(async () => OpenRom(await PickRom(input)))();
        }
    });
    const zone = Element("drop-zone");
    On(zone, "dragover", (event: DragEvent) => {
        event.preventDefault();
        zone.classList.add("dropping");
    });
    On(zone, "dragleave", () => zone.classList.remove("dropping"));
    On(zone, "drop", (event: DragEvent) => {
        event.preventDefault();
        zone.classList.remove("dropping");
        if (!event.dataTransfer) return;
        const chosen = DroppedRom(event.dataTransfer);
        return Serial(async () => OpenRom(await chosen))();
    });
    On(window, "beforeunload", (event: BeforeUnloadEvent) => {
        if (document_.isOpen() && unwrap(document_.unsavedTeams()).length > 0) {
            event.preventDefault();
            event.returnValue = "";
        }
    });

    const languages = Element<HTMLSelectElement>("language");
    for (const language of Languages) {
        const option = document.createElement("option");
        option.value = language.code;
        option.textContent = language.name;
        option.lang = language.code.replace("_", "-");
        languages.append(option);
    }
    On(languages, "change", async () => {
        await UseLanguage(languages.value);
        localStorage.setItem(LanguageKey, LanguageInUse());
        NameEverything();
    });
    On(Element("about-button"), "click", () => Tell(Fill(tr("Web", PageTexts.about),
        ["Zembrit Editor", Version, Languages.find((l) => l.code === LanguageInUse())?.name ?? "English"])));

    let saved: string | null = null;
    try {
        saved = localStorage.getItem(LanguageKey);
    } catch {
        saved = null;
    }
    await UseLanguage(saved ?? PreferredLanguage(navigator.languages)).catch(() => UseLanguage("en"));
    languages.value = LanguageInUse();
    NameEverything();
    try {
        TakeLink();
    } catch (error) {
        ShowError(error);
    }
    document.body.dataset.ready = "true";
    performance.mark("zembrit-ready");
    // The list of backups needs IndexedDB, which takes a while to open: it
    // follows once the form can be used. Saves wait for it.
    running = running.then(() => backups.Load().then(ShowBackups, ShowError));
    // The core's code is compiled on its first use: once for a blank file
    // while the user picks one, not when the first ROM is opened.
    setTimeout(() => core.judgeRom(new Uint8Array(0x10bf1), "blank.nes"), 0);

    if ("serviceWorker" in navigator && location.protocol !== "file:") {
        navigator.serviceWorker.register("sw.js").catch(() => undefined);
    }
}

Start().catch(ShowError);
