// Apply Patches and Save As: the two commands that write the open ROM's
// contents to a new file, leaving the file opened as it is.
#include <QDialog>
#include <QDir>
#include <QFileInfo>

#include "file_io/whole_file.h"
#include "patch/image_files.h"
#include "roster/new_rom_file.h"
#include "roster/rom_check.h"
#include "ui/patches/apply_patches_dialog.h"
#include "ui/error_display.h"
#include "ui/compare/compare_feature.h"
#include "ui/main.h"
#include "ui/message_box.h"
#include "ui/open_dialog.h"
#include "ui/compare/original_roms.h"
#include "ui/recent/recent_roms.h"
#include "ui/roster_path.h"
#include "ui/save_dialog.h"
#include "ui/translated_message.h"
#include "ui/last_folders.h"
#include "ui/questions/backup_question.h"
#include "ui/questions/outside_change_question.h"
#include "ui/questions/unsaved_question.h"

void TMainForm::ApplyPatchesClick() {
    // The patches apply to the file: edits not yet in it would be missing
    // from the result without a word.
    if (const std::vector<int> unsaved = UnsavedTeams(); !unsaved.empty()) {
        if (!ui::AskToSaveFirst(this, ui::TeamNames(unsaved), ui::TUnsavedMoment::ApplyingPatches) ||
            !SaveTeams(unsaved)) {
            return;
        }
    }
    if (!OpenPatches->Execute(this)) {
        return;
    }
    const std::string basePath = document_.Path();
    const QString baseFile = ui::QtPath(basePath);
    file_io::TBytes base = patch::ReadRomImage(basePath);
    // The base's records, for the marks; the same bytes the patches apply to.
    const roster::TRomContents baseContents = roster::RomContentsOfImage(base);
    static_cast<void>(roster::StatsOfFile(baseContents, RomDisplayName().toStdString()));
    std::vector<patch_stack::TPatchInput> patches;
    std::vector<std::string> inputs{basePath};
    for (const QString& name : OpenPatches->FileNames) {
        const std::string path = ui::RosterPath(name);
        patches.push_back({QFileInfo(name).fileName().toStdString(), patch::ReadPatchFile(path)});
        inputs.push_back(path);
    }
    ui::TApplyPatchesDialog preview(std::move(base), RomDisplayName(), std::move(patches), this);
    if (preview.exec() != QDialog::Accepted || !preview.Outcome().result) {
        return;
    }
    const QFileInfo baseInfo(baseFile);
    SavePatched->FileName =
        ui::FreeFileName(baseInfo.absolutePath(), baseInfo.completeBaseName(), QStringLiteral("patched"), QStringLiteral("nes"));
    if (!SavePatched->Execute(this)) {
        return;
    }
    const std::string resultPath = ui::RosterPath(SavePatched->FileName);
    // The dialog asked before replacing a file; a file replaced is kept
    // first, as a save keeps the file it writes.
    const std::optional<roster::TRomBackups>& backups = document_.Backups();
    roster::TNewRomFile written;
    try {
        written = roster::WriteNewRomFile(resultPath, *preview.Outcome().result, true, inputs,
                                          backups ? &*backups : nullptr);
    } catch (const roster::EBackupError& error) {
        if (!ui::AskToSaveWithoutBackup(this, ui::ErrorText(error))) {
            return;
        }
        written = roster::WriteNewRomFile(resultPath, *preview.Outcome().result, true, inputs, nullptr);
    }
    const std::optional<text::TMessage>& warning = written.warning;
    ui::RememberFolderOf(QStringLiteral("rom"), SavePatched->FileName);
    try {
        LoadRom(resultPath);
    } catch (const std::exception& error) {
        // Written whole all the same: the user must know it is there.
        throw std::runtime_error(tr("The patched ROM was written to %1, but it cannot be opened here: %2")
                                     .arg(QDir::toNativeSeparators(SavePatched->FileName), ui::ErrorText(error))
                                     .toStdString());
    }
    if (document_.Path() == resultPath) {
        compare_->TakeOriginal(basePath, baseContents);
    } else {
        ui::ShowInformation(this, tr("The patched ROM was written to %1, which is not opened here.")
                                      .arg(QDir::toNativeSeparators(SavePatched->FileName)));
    }
    if (warning) {
        ui::ShowInformation(this, ui::WithClosingFullStop(ui::Translated(*warning)));
    }
}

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
