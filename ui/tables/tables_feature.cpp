/*
 * Adds the table commands to the File menu and carries them out on the document of the window's
 * session. Each handler runs its own dialog and returns without effect when that is cancelled. The
 * exports build their whole text in memory before handing it to the file writer, while the import
 * builds a complete stats table and puts it into the document through the session. The dialogs are
 * created once and reused, and the order of their filter entries decides which format an export
 * writes.
 */
#include "ui/tables/tables_feature.h"
#include "roster/step_names.h"

#include <QFileInfo>

#include "file_io/whole_file.h"
#include "table/stat_changes.h"
#include "table/table_import.h"
#include "table/table_writer.h"
#include "ui/editor_window.h"
#include "ui/error_display.h"
#include "ui/feature_command.h"
#include "ui/message_box.h"
#include "ui/open_dialog.h"
#include "ui/roster_path.h"
#include "ui/save_dialog.h"
#include "ui/session/rom_session.h"
#include "ui/translated_message.h"

namespace ui {

TTablesFeature::TTablesFeature(TEditorWindow& window, QObject* parent) : QObject(parent), window_(window) {
    // Descriptions and patterns alternate, separated by bars. The order matters: ExportTable()
    // takes FilterIndex 1, counted from zero, as JSON, so the CSV entry has to stay first.
    const QString tables = tr("CSV table (*.csv)") + QStringLiteral("|*.csv|") + tr("JSON table (*.json)") +
                           QStringLiteral("|*.json");
    OpenTable = new TOpenDialog(this);
    OpenTable->setObjectName(QStringLiteral("OpenTable"));
    OpenTable->FolderKind = QStringLiteral("table");
    // The combined entry in front shifts the other two by one, which does no harm here because
    // ImportTable() passes on the file's name and never reads the index.
    OpenTable->Filter = tr("Table (*.csv *.json)") + QStringLiteral("|*.csv;*.json|") + tables;
    SaveTable = new TSaveDialog(this);
    SaveTable->setObjectName(QStringLiteral("SaveTable"));
    SaveTable->FolderKind = QStringLiteral("table");
    SaveTable->Title = tr("Export Table");
    SaveTable->Filter = tables;
    AddCommand(window_, this,
               {"ImportTableAction", ZEMBRIT_TEXT("TMainForm", "&Import Table…"), {}, {TMenu::File, 200}, [this] { ImportTable(); }});
    AddCommand(window_, this,
               {"ExportTableAction", ZEMBRIT_TEXT("TMainForm", "&Export Table…"), {}, {TMenu::File, 210}, [this] { ExportTable(); }});
    SaveChanges = new TSaveDialog(this);
    SaveChanges->setObjectName(QStringLiteral("SaveChanges"));
    SaveChanges->FolderKind = QStringLiteral("table");
    SaveChanges->Title = tr("Export Changes");
    // Text is entry 0 and CSV entry 1, the order ExportChanges() relies on.
    SaveChanges->Filter = tr("Text (*.txt)") + QStringLiteral("|*.txt|") + tr("CSV table (*.csv)") + QStringLiteral("|*.csv");
    AddCommand(window_, this,
               {"ExportChangesAction", ZEMBRIT_TEXT("TMainForm", "Export C&hanges…"), {}, {TMenu::File, 215},
                [this] { ExportChanges(); }});
}

void TTablesFeature::ExportChanges() {
    const roster::TRomDocument& document = window_.Session().Document();
    // Checked before the dialog opens, so nobody is asked for a file name when there is nothing to
    // write.
    if (table::StatChangesText(document.Original(), document.Stats(), std::nullopt).empty()) {
        ShowInformation(window_.Widget(), tr("No stat differs from the original; nothing was written."));
        return;
    }
    const QFileInfo rom(QtPath(document.Path()));
    // completeBaseName() drops only the last suffix, so a ROM named "a.b.sfc" contributes "a.b" to
    // the suggested name.
    SaveChanges->FileName =
        FreeFileName(rom.absolutePath(), rom.completeBaseName(), QStringLiteral("changes"), QStringLiteral("txt"));
    if (!SaveChanges->Execute(window_.Widget())) {
        return;
    }
    // No format at all stands for the plain text list.
    const std::optional<table::TTableFormat> format =
        SaveChanges->FilterIndex == 1 ? std::optional(table::TTableFormat::Csv) : std::nullopt;
    // Built anew, since the check above used the plain text form and the user may have chosen CSV.
    const std::string text = table::StatChangesText(document.Original(), document.Stats(), format);
    // The dialog has asked before replacing a file; the ROM itself is never one.
    if (const std::optional<text::TMessage> warning =
            file_io::WriteNewFile(RosterPath(SaveChanges->FileName), file_io::AsBytes(text), true, {document.Path()})) {
        ShowInformation(window_.Widget(), WithClosingFullStop(Translated(*warning)));
    }
}

void TTablesFeature::ExportTable() {
    const roster::TRomDocument& document = window_.Session().Document();
    SaveTable->SuggestName(QtPath(document.Path()));
    if (!SaveTable->Execute(window_.Widget())) {
        return;
    }
    // Any index other than 1 gives CSV.
    const auto format = SaveTable->FilterIndex == 1 ? table::TTableFormat::Json : table::TTableFormat::Csv;
    const std::string text = table::ExportTable(document.Stats(), format);
    // The dialog has asked before replacing a file; the ROM itself is never one.
    if (const std::optional<text::TMessage> warning =
            file_io::WriteNewFile(RosterPath(SaveTable->FileName), file_io::AsBytes(text), true, {document.Path()})) {
        ShowInformation(window_.Widget(), WithClosingFullStop(Translated(*warning)));
    }
}

void TTablesFeature::ImportTable() {
    if (!OpenTable->Execute(window_.Widget())) {
        return;
    }
    // The table is read completely before Modify() is called, so an exception thrown while reading
    // leaves the document as it was.
    const roster::TRomDocument& document = window_.Session().Document();
    // A value the file itself holds is taken whatever its range, as zembrit
    // takes it; the window's edits are all within range anyway.
    const table::TImportedTable imported =
        table::ImportTableFile(RosterPath(OpenTable->FileName), QFileInfo(OpenTable->FileName).fileName().toStdString(),
                               document.FileStats(), document.Stats());
    // One step, however many records it changed.
    window_.Session().Modify(TSessionChange::Records | TSessionChange::History, [&](roster::TRomDocument& edited) {
        edited.Change(roster::StepNamed("Import Table"), imported.stats);
    });
    // tr() fills %n with the row count and picks the plural form by it, then arg() fills %1: 24
    // rows with 3 changed read "24 records imported, 3 of them changed."
    ShowInformation(window_.Widget(),
                    tr("%n records imported, %1 of them changed.", nullptr, static_cast<int>(imported.rows))
                        .arg(imported.changed.size()));
}

}  // namespace ui
