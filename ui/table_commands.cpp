// Export Table and Import Table: the same text forms, reader and new-file
// rules as zembrit export and import, between a table file and the window.
#include <QFileInfo>

#include "file_io/whole_file.h"
#include "table/table_import.h"
#include "table/table_writer.h"
#include "ui/main.h"
#include "ui/message_box.h"
#include "ui/open_dialog.h"
#include "ui/roster_path.h"
#include "ui/save_dialog.h"
#include "ui/error_display.h"
#include "ui/translated_message.h"

void TMainForm::ExportTableClick() {
    SaveTable->SuggestName(ui::QtPath(document_.Path()));
    if (!SaveTable->Execute(this)) {
        return;
    }
    const auto format = SaveTable->FilterIndex == 1 ? table::TTableFormat::Json : table::TTableFormat::Csv;
    const std::string text = table::ExportTable(document_.Stats(), format);
    // The dialog has asked before replacing a file; the ROM itself is never one.
    if (const std::optional<text::TMessage> warning =
            file_io::WriteNewFile(ui::RosterPath(SaveTable->FileName), file_io::AsBytes(text), true, {document_.Path()})) {
        ui::ShowInformation(this, ui::WithClosingFullStop(ui::Translated(*warning)));
    }
}

void TMainForm::ImportTableClick() {
    if (!OpenTable->Execute(this)) {
        return;
    }
    // A value the file itself holds is taken whatever its range, as zembrit
    // takes it; the window's edits are all within range anyway.
    const table::TImportedTable imported =
        table::ImportTableFile(ui::RosterPath(OpenTable->FileName), QFileInfo(OpenTable->FileName).fileName().toStdString(),
                               document_.FileStats(), document_.Stats());
    // One step, however many records it changed.
    session_.Modify(ui::TSessionChange::Records | ui::TSessionChange::History, [&](roster::TRomDocument& document) {
        document.Change(tr("Import Table").toStdString(), imported.stats);
    });
    ui::ShowInformation(this, tr("%n records imported, %1 of them changed.", nullptr, static_cast<int>(imported.rows))
                                  .arg(imported.changed.size()));
}
