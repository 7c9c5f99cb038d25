// Export Table and Import Table: the same text as zembrit export, and the
// same checks and messages as the window's Import Table, as one undo step.
import { ButtonText, Fill, Named, tr, trn } from "./catalogue";
import type { TCommand } from "./commands";
import { Caption } from "./commands";
import { unwrap } from "./core";
import { Ask } from "./dialogs";
import { OnFilesChosen, OpenChooser, ReadAtMost } from "./chosen_files";
import { Element } from "./elements";
import { Guarded } from "./errors";
import type { TPage } from "./page";
import { PageTexts } from "./page_texts.js";
import { Download } from "./save";

const Tables = "ui::TTablesFeature";

async function ExportTable(page: TPage): Promise<void> {
    const { core, session } = page;
    const romName = session.state.target?.name ?? "";
    const format = await Ask<"csv" | "json" | null>(ButtonText(tr(Tables, "Export Table")), [
        { text: tr(Tables, "CSV table (*.csv)"), value: "csv", default: true },
        { text: tr(Tables, "JSON table (*.json)"), value: "json" },
        { text: tr("Web", "Cancel"), value: null },
    ], null);
    if (!format) return;
    const edited = await session.Read((document_) => unwrap(document_.stats()).edited);
    const text = unwrap(core.exportTable(edited, format));
    const name = core.withExtension(romName, format);
    Download(new TextEncoder().encode(text), name);
    session.Say(Fill(tr("Web", PageTexts.tableDownloaded), [Named(name)]));
}

// The change list against the original, as zembrit diff prints it.
async function ExportChanges(page: TPage): Promise<void> {
    const { core, session } = page;
    const romName = session.state.target?.name ?? "";
    const stats = await session.Read((document_) => unwrap(document_.stats()));
    if (unwrap(core.statChangesText(stats.original, stats.edited, "text")) === "") {
        session.Say(tr(Tables, "No stat differs from the original; nothing was written."));
        return;
    }
    const format = await Ask<"text" | "csv" | null>(ButtonText(tr(Tables, "Export Changes")), [
        { text: tr(Tables, "Text (*.txt)"), value: "text", default: true },
        { text: tr(Tables, "CSV table (*.csv)"), value: "csv" },
        { text: tr("Web", "Cancel"), value: null },
    ], null);
    if (!format) return;
    const text = unwrap(core.statChangesText(stats.original, stats.edited, format));
    const name = core.withExtension(core.labelledName(romName, "changes"), format === "csv" ? "csv" : "txt");
    Download(new TextEncoder().encode(text), name);
    session.Say(Fill(tr("Web", PageTexts.tableDownloaded), [Named(name)]));
}

async function ImportTable(page: TPage, file: File): Promise<void> {
    const { core, session } = page;
    const bytes = await ReadAtMost(file, core.limits().table);
    const imported = await session.Step((document_) => {
        const stats = unwrap(document_.stats());
        const read = unwrap(core.importTable(bytes, file.name, stats.file, stats.edited));
        unwrap(document_.changeAll("Import Table", read.stats));
        return read;
    });
    session.Say(Fill(trn(Tables, "%n records imported, %1 of them changed.", imported.rows), [imported.changed]));
}

export function TablesCommands(page: TPage): TCommand[] {
    const input = Element<HTMLInputElement>("table-input");
    OnFilesChosen(input, Guarded((files: File[]) => page.session.Command(() => ImportTable(page, files[0]))));
    return [
        { id: "ImportTableButton", caption: Caption("TMainForm", "&Import Table…"), beside: true, run: () => OpenChooser(input) },
        { id: "ExportTableButton", caption: Caption("TMainForm", "&Export Table…"), run: () => ExportTable(page) },
        { id: "ExportChangesButton", caption: Caption("TMainForm", "Export C&hanges…"), run: () => ExportChanges(page) },
    ];
}
