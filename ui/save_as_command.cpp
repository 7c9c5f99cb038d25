// File > Save As: the ROM as edited, every team, to a new file, which the
// window then edits; the file opened stays as it is.
#include <QDir>
#include <QFileInfo>

#include "ui/error_display.h"
#include "ui/main.h"
#include "ui/message_box.h"
#include "ui/compare/original_roms.h"
#include "ui/recent/recent_roms.h"
#include "ui/roster_path.h"
#include "ui/save_dialog.h"
#include "ui/translated_message.h"
#include "ui/last_folders.h"
#include "ui/questions/backup_question.h"
#include "ui/questions/outside_change_question.h"
#include "ui/questions/unsaved_question.h"

void TMainForm::SaveAsClick() {
    // Beside the open file under a name of its own, so that Return never
    // replaces another ROM.
    const QFileInfo openFile(ui::QtPath(document_.Path()));
    SaveRomAs->FileName =
        ui::FreeFileName(openFile.absolutePath(), openFile.completeBaseName(), QStringLiteral("copy"), QStringLiteral("nes"));
    if (!SaveRomAs->Execute(this)) {
        return;
    }
    const QString oldPath = ui::QtPath(document_.Path());
    const std::string path = ui::RosterPath(SaveRomAs->FileName);
    bool overwrite = false;
    bool withoutBackup = false;
    roster::TSaveAsResult result;
    for (;;) {
        try {
            // The dialog asked before replacing a file.
            result = session_->Modify(ui::AnyChange, [&](roster::TRomDocument& document) {
                return document.SaveAs(path, true, overwrite, withoutBackup);
            });
        } catch (const roster::EBackupError& error) {
            if (withoutBackup || !ui::AskToSaveWithoutBackup(this, ui::ErrorText(error))) {
                return;
            }
            withoutBackup = true;
            continue;
        }
        if (result.Saved()) {
            break;
        }
        switch (ui::AskAboutOutsideChange(this, RomDisplayName(), ui::TeamNames(result.changedOutside),
                                          ui::TOutsideChangeMoment::Copying)) {
        case ui::TOutsideChangeAnswer::Overwrite: overwrite = true; continue;
        case ui::TOutsideChangeAnswer::Reload: ReloadRom(); return;
        case ui::TOutsideChangeAnswer::Cancel: return;
        }
    }
    ui::RememberFolderOf(QStringLiteral("rom"), SaveRomAs->FileName);
    // The new file is compared with what the old one was compared with.
    if (const std::optional<ui::TRememberedOriginal> original = ui::TOriginalRoms().For(oldPath)) {
        ui::TOriginalRoms().Set(ui::QtPath(path), *original);
    }
    ui::TRecentRoms().Add(ui::QtPath(path));
    UpdateRecentMenu();
    for (const text::TMessage& note : result.notes) {
        ui::ShowInformation(this, ui::WithClosingFullStop(ui::Translated(note)));
    }
}
