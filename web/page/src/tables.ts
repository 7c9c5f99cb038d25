// Export Table and Import Table: the same text as zembrit export, and the
// same checks and messages as the window's Import Table, as one undo step.
import { ButtonText, tr, trn, Fill } from "./catalogue";
import type { Core, CoreDocument } from "./core";
import { unwrap } from "./core";
import { Ask } from "./dialogs";
import { ReadAtMost } from "./chosen_files";
import { Download } from "./save";

export const ImportStep = "ui::TTablesFeature\nImport Table";

export async function ExportTable(core: Core, document_: CoreDocument, romName: string): Promise<string | null> {
    const format = await Ask<"csv" | "json" | null>(ButtonText(tr("ui::TTablesFeature", "Export Table")), [
        { text: tr("ui::TTablesFeature", "CSV table (*.csv)"), value: "csv", default: true },
        { text: tr("ui::TTablesFeature", "JSON table (*.json)"), value: "json" },
        { text: tr("Web", "Cancel"), value: null },
    ], null);
    if (!format) return null;
    const text = unwrap(core.exportTable(unwrap(document_.stats()).edited, format));
    const name = core.withExtension(romName, format);
    Download(new TextEncoder().encode(text), name);
    return name;
}

// The status line's text once the table chosen is imported.
export async function ImportTable(core: Core, document_: CoreDocument, file: File): Promise<string> {
    const bytes = await ReadAtMost(file, core.limits().table);
    const stats = unwrap(document_.stats());
    const imported = unwrap(core.importTable(bytes, file.name, stats.file, stats.edited));
    unwrap(document_.changeAll(ImportStep, imported.stats));
    return Fill(trn("ui::TTablesFeature", "%n records imported, %1 of them changed.", imported.rows), [imported.changed]);
}
