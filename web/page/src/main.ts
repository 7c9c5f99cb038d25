// The page: the form, its commands and their keys, wired to the core's
// document. What a command does lies in the core; here it is shown.
import { ButtonText, Fill, LanguageInUse, Languages, Named, PreferredLanguage, tr, UseLanguage } from "./catalogue";
import type { CoreDocument } from "./core";
import { loadCore, unwrap } from "./core";
import { TBackups } from "./backups";
import { AskToOpenAnyway, Confirm, Tell } from "./dialogs";
import { ErrorText, Guarded, Say, ShowError } from "./errors";
import { Element, Isolated, SetText, ShowText } from "./elements";
import { TForm } from "./form";
import { CellsPerTeam, FighterName, MembersPerTeam, StepName, TeamList, TeamName, UseTables } from "./names";
import { PageTexts } from "./page_texts.js";
import { ChosenRom, DroppedRom, EPageError, HasFilePicker, JudgedPartsOf, PickRom, ReadJudgedParts, ReadRom } from "./rom_file";
import { Download, SaveTarget, SaveTeam, WritesInPlace } from "./save";
import { TSaveNews } from "./save_news";
import { CreatePatch, TApplyPatches } from "./patches";
import { ExportTable, ImportTable } from "./tables";
import { OnFilesChosen, OpenChooser } from "./chosen_files";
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
    UseTables(core.tables());
    // The copies' list opens while the form can already be used; saves wait for it.
    let backups: TBackups | Error | null = null;
    const backupsReady = TBackups.Open(core).then((opened) => (backups = opened), (error: unknown) => {
        backups = new Error(ErrorText(error));
        return backups;
    });
    const document_: CoreDocument = new core.Document();
    let target: SaveTarget | null = null;
    // The file as opened, and the original chosen with Compare With
    // Original (or, after Apply Patches, the ROM the patches were applied
    // to): Create Patch and Share as Link measure the edits against the
    // original where there is one, else against the file as opened.
    let opened: Uint8Array | null = null;
    let original: Uint8Array | null = null;
    const applyPatches = new TApplyPatches(core);
    const adjustStats = new TAdjustStats();
    const overview = new TOverview(core, document_, (said) => {
        if (said) Say(said);
        Refresh();
    });
    const sharedLink = new TSharedLink(core);
    const news = new TSaveNews(() => target, (teams) => {
        if (target) Say(Fill(tr("Web", PageTexts.savedElsewhere), [TeamList(teams), Named(target.name)]));
    });
    // One command at a time: a second click while a save or a load runs
    // waits for it. The form says it is busy while any runs.
    let running: Promise<unknown> = Promise.resolve();
    let queued = 0;
    const Serial = (task: () => Promise<unknown>) => () => {
        const zone = Element("drop-zone");
        ++queued;
        zone.setAttribute("aria-busy", "true");
        const done = () => {
            if (--queued === 0) zone.removeAttribute("aria-busy");
        };
        running = running.then(task, task).finally(done);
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

    const DownloadBackup = (name: string) => {
        if (!(backups instanceof TBackups)) return;
        backups.Copy(name).then((copy) => Download(copy, name), (error: unknown) =>
            ShowError(new Error(Fill(tr("Web", PageTexts.backupNotRead), [Named(name), ErrorText(error)]))));
    };
    function ShowBackups(): void {
        const list = Element<HTMLUListElement>("backups-list");
        const note = Element("backups-note");
        if (backups instanceof TBackups) {
            backups.Show(list, note, DownloadBackup);
        } else {
            list.replaceChildren();
            note.textContent = backups ? Fill(tr("Web", PageTexts.noBackupStore), [backups.message]) : "";
        }
    }

    // What a save does with the file at hand.
    function SaveNote(shown: SaveTarget): string {
        if (WritesInPlace(shown)) return tr("Web", PageTexts.inPlaceNote);
        if (shown.made) return tr("Web", PageTexts.madeNote);
        return tr("Web", HasFilePicker() ? PageTexts.givenNote : PageTexts.downloadNote);
    }

    function Refresh(): void {
        form.Show(document_.isOpen() ? document_ : null);
        const open = document_.isOpen();
        const history = open ? unwrap(document_.history()) : { undo: "", redo: "" };
        const undo = Element<HTMLButtonElement>("UndoButton");
        const redo = Element<HTMLButtonElement>("RedoButton");
        undo.disabled = history.undo === "";
        redo.disabled = history.redo === "";
        ShowText(undo, ButtonText(tr("ui::TEditFeature", "&Undo")));
        ShowText(redo, ButtonText(tr("ui::TEditFeature", "&Redo")));
        undo.title = history.undo ? ButtonText(Fill(tr("ui::TEditFeature", "&Undo %1"), [StepName(history.undo)])) : "";
        redo.title = history.redo ? ButtonText(Fill(tr("ui::TEditFeature", "&Redo %1"), [StepName(history.redo)])) : "";
        for (const id of ["SaveButton", "CreatePatchButton", "ApplyPatchesButton", "ImportTableButton", "ExportTableButton",
                          "CompareButton", "CopyFighterButton", "CopyTeamButton", "PasteFighterButton", "PasteTeamButton",
                          "RevertFighterButton", "RevertTeamButton", "AdjustStatsButton", "OverviewButton", "ShareButton"]) {
            Element<HTMLButtonElement>(id).disabled = !open;
        }
        const unsaved = open ? unwrap(document_.unsavedTeams()) : [];
        // An installed app's window puts its own name beside the title.
        const standalone = window.matchMedia?.("(display-mode: standalone)").matches ?? false;
        document.title = open && target
            ? `${unsaved.length > 0 ? "*" : ""}${Named(target.name)}${standalone ? "" : " \u2014 Zembrit Editor"}`
            : "Zembrit Editor";
        const romName = Element("rom-name");
        if (romName.textContent !== (target?.name ?? "")) romName.replaceChildren(...(target ? [Isolated(target.name)] : []));
        SetText("save-note", target ? SaveNote(target) : "");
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
            SetText(id, ButtonText(tr(context, text)));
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

    function Opened(shown: SaveTarget, keepTeam = false): void {
        target = shown;
        opened = null;
        original = null;
        if (!keepTeam) form.teamSelect.selectedIndex = 0;
        Say();
        Refresh();
    }

    // A browser's failure to read a file, named with the file.
    const NotOpened = (name: string, error: unknown) =>
        new Error(Fill(tr("Web", PageTexts.notOpened), [Named(name), ErrorText(error)]));

    async function OpenRom(chosen: ChosenRom | null, reloading = false): Promise<void> {
        if (!chosen) return;
        // The span bench/web_page_bench.mjs measures: file chosen to fields shown.
        performance.mark("zembrit-rom-chosen");
        if (!reloading && !(await MayDropChanges())) return;
        const file = chosen.file;
        const parts = await ReadJudgedParts(file, core.judgedArea()).catch((error: unknown) => {
            throw error instanceof EPageError ? error : NotOpened(file.name, error);
        });
        if (!(await OpenJudged(parts, file.size, file.name))) return;
        Opened({ name: file.name, handle: chosen.handle, file, made: false }, reloading);
        performance.mark("zembrit-rom-shown");
        // The copy saves work on follows; a save waits for it. A change by
        // another program between the two reads is asked about at the save.
        const bytes = await ReadRom(file).catch((error: unknown) => { throw NotOpened(file.name, error); });
        unwrap(document_.takeFileAsItIsNow(bytes));
        opened = bytes;
        const applied = sharedLink.Apply(document_, bytes, file.name);
        if (applied) {
            Say(applied);
            Refresh();
        }
        if (reloading) Say(Fill(tr("Web", PageTexts.reloaded), [Named(file.name)]));
    }

    // The file read again where the page can read it again, after the
    // window's question about the changes that go.
    async function ReloadRom(): Promise<void> {
        if (!target) return;
        const unsaved = unwrap(document_.unsavedTeams());
        if (unsaved.length > 0 && !(await Confirm(Fill(tr("Questions", "Discard changes to %1 and reload the file?"), [TeamList(unsaved)]),
            tr("Web", PageTexts.dropChangesButton)))) return;
        const again = target.handle
            ? { file: await target.handle.getFile().catch((error: unknown) => { throw NotOpened(target!.name, error); }), handle: target.handle }
            : target.file ? { file: target.file, handle: null } : null;
        if (!again) throw new Error(Fill(tr("Web", PageTexts.cannotReload), [Named(target.name)]));
        await OpenRom(again, true);
    }

    // A link in the page's address waits for its ROM, or is refused at once.
    function TakeLink(): void {
        const waiting = sharedLink.Take();
        if (waiting) Say(waiting);
    }

    async function Patch(): Promise<void> {
        if (!document_.isOpen() || !target || !opened) return;
        const said = await CreatePatch(core, document_, original ?? opened, target.name);
        if (said) Say(said);
    }

    // The patches applied to the ROM as edited; the result is downloaded and
    // opened here with the ROM it was made from as its original, so that
    // every stat the patches changed is marked. The open file is not written.
    async function ApplyPatches(files: File[]): Promise<void> {
        if (!document_.isOpen() || !target) return;
        const base = unwrap(document_.editedImage());
        const baseStats = unwrap(document_.stats()).edited;
        const result = await applyPatches.Run(files, document_, target.name);
        if (!result) return;
        const name = core.labelledName(target.name, "patched");
        Download(result, name);
        try {
            if (!(await MayDropChanges())) {
                Say(Fill(tr("Web", PageTexts.tableDownloaded), [Named(name)]));
                return;
            }
            if (!(await OpenJudged(JudgedPartsOf(result, core.judgedArea()), result.length, name))) return;
        } catch (error) {
            throw new Error(Fill(tr("Web", PageTexts.patchedNotOpened), [Named(name), ErrorText(error)]));
        }
        Opened({ name, handle: null, file: null, made: true });
        unwrap(document_.takeFileAsItIsNow(result));
        unwrap(document_.setOriginal(baseStats));
        opened = result;
        original = base;
        Say(Fill(tr("Web", PageTexts.patchedDownloaded), [Named(name)]));
        Refresh();
    }

    async function Export(): Promise<void> {
        if (!document_.isOpen() || !target) return;
        const name = await ExportTable(core, document_, target.name);
        if (name) Say(Fill(tr("Web", PageTexts.tableDownloaded), [Named(name)]));
    }

    async function Import(file: File): Promise<void> {
        if (!document_.isOpen() || !target) return;
        Say(await ImportTable(core, document_, file));
        Refresh();
    }

    async function SaveCurrent(): Promise<void> {
        if (!document_.isOpen() || !target) return;
        const saving = target;
        const team = form.Team();
        try {
            const outcome = await SaveTeam(document_, team, saving, await backupsReady);
            if (outcome?.reload) {
                await ReloadRom();
            } else if (outcome) {
                Say(...outcome.said);
                news.Tell(saving, [team]);
            }
        } finally {
            ShowBackups();
            Refresh();
        }
    }

    function Step(direction: "undo" | "redo"): void {
        if (!document_.isOpen()) return;
        const name = unwrap(document_.history())[direction];
        const cell = unwrap(direction === "undo" ? document_.undo() : document_.redo());
        if (cell !== null) {
            form.teamSelect.selectedIndex = Math.floor(cell / CellsPerTeam);
            form.Show(document_);
            form.Focus(cell);
            Say(Fill(tr("Web", direction === "undo" ? PageTexts.undone : PageTexts.redone), [StepName(name)]));
        }
        Refresh();
    }

    // The edit commands change the document in one step each, then say what
    // they did. Each takes the team and fighter shown when it is given, not
    // when it runs, since a command before it or the clipboard's permission
    // may keep it waiting while the user goes on.
    interface Place {
        team: number;
        member: number;
    }
    const Edit = (task: (place: Place) => Promise<string | null> | string | null) => () => {
        const place = { team: form.Team(), member: form.Member() };
        return Serial(async () => {
            if (!document_.isOpen() || !target) return;
            const said = await task(place);
            if (said) Say(said);
            Refresh();
        })();
    };
    const Fighter = (place: Place) => FighterName(place.team * MembersPerTeam + place.member);
    const CopyFighter = Edit(async (place) => {
        await CopyRecords(document_, place.team, place.member, false);
        return Fill(tr("Web", PageTexts.copied), [Fighter(place)]);
    });
    const PasteFighter = Edit(async (place) =>
        Fill(tr("Web", (await PasteRecords(document_, place.team, place.member, false, core.limits().pasted)) ? PageTexts.pasted : PageTexts.pastedSame),
            [Fighter(place)]));

    // Each file input: its button opens the chooser, and what is chosen
    // goes to its command, in turn with the others.
    const Chooser = (button: string, input: string, chosen: (files: File[]) => unknown) => {
        OnFilesChosen(Element<HTMLInputElement>(input), Guarded(chosen));
        On(Element(button), "click", () => OpenChooser(Element<HTMLInputElement>(input)));
    };
    const input = Element<HTMLInputElement>("rom-input");
    OnFilesChosen(input, Guarded((files: File[]) => Serial(() => OpenRom({ file: files[0], handle: null }))()));
    Chooser("CompareButton", "original-input", (files) => Edit(async () => {
        const chosen = await CompareWithOriginal(core, document_, files[0], target!.name);
        if (!chosen) return null;
        original = chosen.bytes;
        return Fill(tr("Web", PageTexts.compared), [Named(chosen.name)]);
    })());
    Chooser("ApplyPatchesButton", "patch-input", (files) => Serial(() => ApplyPatches(files))());
    Chooser("ImportTableButton", "table-input", (files) => Serial(() => Import(files[0]))());
    On(Element("CopyFighterButton"), "click", CopyFighter);
    On(Element("CopyTeamButton"), "click", Edit(async (place) => {
        await CopyRecords(document_, place.team, 0, true);
        return Fill(tr("Web", PageTexts.copied), [TeamName(place.team)]);
    }));
    On(Element("PasteFighterButton"), "click", PasteFighter);
    On(Element("PasteTeamButton"), "click", Edit(async (place) =>
        Fill(tr("Web", (await PasteRecords(document_, place.team, 0, true, core.limits().pasted)) ? PageTexts.pasted : PageTexts.pastedSame),
            [TeamName(place.team)])));
    On(Element("RevertFighterButton"), "click", Edit((place) =>
        Fill(tr("Web", RevertFighter(document_, place.team, place.member) ? PageTexts.reverted : PageTexts.revertedSame), [Fighter(place)])));
    On(Element("RevertTeamButton"), "click", Edit((place) =>
        Fill(tr("Web", RevertTeam(document_, place.team) ? PageTexts.reverted : PageTexts.revertedSame), [TeamName(place.team)])));
    On(Element("AdjustStatsButton"), "click", Edit(async (place) => {
        const changed = await adjustStats.Run(document_, place.team, place.member);
        return changed === null ? null : Fill(tr("Web", PageTexts.adjusted), [changed]);
    }));
    On(Element("ShareButton"), "click", () => {
        if (!document_.isOpen() || !opened) return;
        if (!sharedLink.Show(document_, original ?? opened)) Say(tr("Web", PageTexts.nothingToShare));
    });
    On(window, "hashchange", () => TakeLink());
    On(Element("OverviewButton"), "click", () => overview.Toggle(Element("OverviewButton")));
    On(Element("LoadButton"), "click", Serial(async () => OpenRom(await PickRom(input))));
    On(Element("SaveButton"), "click", Serial(SaveCurrent));
    On(Element("CreatePatchButton"), "click", Serial(Patch));
    On(Element("ExportTableButton"), "click", Serial(Export));
    On(Element("UndoButton"), "click", () => Step("undo"));
    On(Element("RedoButton"), "click", () => Step("redo"));
    On(form.teamSelect, "change", () => {
        unwrap(document_.leaveField());
        Refresh();
    });
    On(document, "keydown", (event: KeyboardEvent) => {
        const key = event.key.toLowerCase();
        // A key pressed in a dialog is the dialog's.
        if (document.querySelector("dialog[open]")) return;
        // The browser takes the window's Ctrl+Shift+C for its inspector.
        if (event.altKey && event.shiftKey && !event.ctrlKey && (event.code === "KeyC" || event.code === "KeyV")) {
            event.preventDefault();
            return event.code === "KeyC" ? CopyFighter() : PasteFighter();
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
        const asked = languages.value;
        try {
            await UseLanguage(asked);
        } catch (error) {
            // The page stays in the language it is in, and the menu says so.
            languages.value = LanguageInUse();
            const name = Languages.find((l) => l.code === asked)?.name ?? asked;
            throw new Error(Fill(tr("Web", PageTexts.languageNotLoaded), [name, ErrorText(error)]));
        }
        try {
            localStorage.setItem(LanguageKey, LanguageInUse());
        } catch {
            // A browser that keeps nothing chooses again at the next visit.
        }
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
    backupsReady.then(ShowBackups, ShowError);
    // The core's code is compiled on its first use: once for a blank file
    // while the user picks one, not when the first ROM is opened.
    setTimeout(() => core.judgeRom(new Uint8Array(core.judgedArea().end), "blank.nes"), 0);

    if ("serviceWorker" in navigator && location.protocol !== "file:") {
        navigator.serviceWorker.register("sw.js").catch(() => undefined);
    }
}

Start().catch(ShowError);
