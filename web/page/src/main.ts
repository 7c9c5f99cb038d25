// The page: the form, its commands and their keys, wired to the core's
// document. What a command does lies in the core; here it is shown.
import { ButtonText, Fill, LanguageInUse, Languages, PreferredLanguage, Translated, tr, UseLanguage } from "./catalogue";
import type { CoreDocument } from "./core";
import { loadCore, unwrap } from "./core";
import { BackupFolder, TBackups } from "./backups";
import { Confirm, Tell } from "./dialogs";
import { ClearError, Guarded, ShowError } from "./errors";
import { TForm } from "./form";
import { CellsPerTeam, StepName, TeamList } from "./names";
import { PageTexts } from "./page_texts.js";
import { ChosenRom, DroppedRom, PickRom, ReadJudgedParts, ReadRom } from "./rom_file";
import { Download, SaveTarget, SaveTeam, WritesInPlace } from "./save";

const Version = "0.1.0";
const LanguageKey = "zembrit-editor.language";

function Element<T extends HTMLElement>(id: string): T {
    return document.getElementById(id) as T;
}

function On<E extends Event>(target: EventTarget, type: string, handler: (event: E) => unknown): void {
    target.addEventListener(type, Guarded(handler) as EventListener);
}

async function Start(): Promise<void> {
    const core = await loadCore();
    const backups = new TBackups(core);
    const document_: CoreDocument = new core.Document(BackupFolder);
    let target: SaveTarget | null = null;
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
        Element<HTMLButtonElement>("SaveButton").disabled = !open;
        const unsaved = open ? unwrap(document_.unsavedTeams()) : [];
        document.title = open && target
            ? `${unsaved.length > 0 ? "*" : ""}${target.name} \u2014 Zembrit Editor`
            : "Zembrit Editor";
        Element("rom-name").textContent = target ? target.name : "";
        Element("save-note").textContent = target
            ? tr("Web", WritesInPlace(target) ? PageTexts.inPlaceNote : PageTexts.downloadNote)
            : "";
    }

    function NameEverything(): void {
        Element("title").textContent = "Zembrit Editor";
        Element("language-label").textContent = tr("Web", PageTexts.language);
        Element("about-button").textContent = ButtonText(tr("TMainForm", "&About Zembrit Editor"));
        Element("LoadButton").textContent = tr("TMainForm", "Load Rom");
        Element("team-label").textContent = tr("TMainForm", "Team Select:");
        Element("SaveButton").textContent = tr("TMainForm", "Save Current");
        Element("drop-hint").textContent = tr("Web", PageTexts.dropHint);
        Element("backups-title").textContent = tr("Web", PageTexts.backups);
        ShowBackups();
        Refresh();
    }

    async function OpenRom(chosen: ChosenRom | null): Promise<void> {
        if (!chosen) return;
        // The span bench/web_page_bench.mjs measures: file chosen to fields shown.
        performance.mark("zembrit-rom-chosen");
        ClearError();
        const unsaved = document_.isOpen() ? unwrap(document_.unsavedTeams()) : [];
        if (unsaved.length > 0 &&
            !(await Confirm(Fill(tr("Web", PageTexts.dropChanges), [TeamList(unsaved)]), tr("Web", PageTexts.dropChangesButton)))) {
            return;
        }
        const file = chosen.file;
        const parts = await ReadJudgedParts(file, core.judgedArea());
        const opened = unwrap(document_.open(parts.header, parts.area, file.size, file.name, false));
        if (!opened.opened && opened.doubts) {
            const question = Fill(tr("Questions", "%1 does not look like a ROM of this game: %2. Open it anyway?"),
                [file.name, Translated(opened.doubts)]);
            if (!(await Confirm(question, tr("Questions", "Open Anyway")))) return;
            unwrap(document_.open(parts.header, parts.area, file.size, file.name, true));
        }
        target = { name: file.name, handle: chosen.handle };
        form.teamSelect.selectedIndex = 0;
        Element("status").textContent = "";
        Refresh();
        performance.mark("zembrit-rom-shown");
        // The copy saves work on follows; a save waits for it. A change by
        // another program between the two reads is asked about at the save.
        unwrap(document_.putFile(await ReadRom(file)));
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

    const input = Element<HTMLInputElement>("rom-input");
    On(Element("LoadButton"), "click", Serial(async () => OpenRom(await PickRom(input))));
    On(Element("SaveButton"), "click", Serial(SaveCurrent));
    On(Element("UndoButton"), "click", () => Step("undo"));
    On(Element("RedoButton"), "click", () => Step("redo"));
    On(form.teamSelect, "change", () => {
        unwrap(document_.leaveField());
        Refresh();
    });
    On(document, "keydown", (event: KeyboardEvent) => {
        const key = event.key.toLowerCase();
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
