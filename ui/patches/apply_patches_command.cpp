// Apply Patches and Save As: the two commands that write the open ROM's
// contents to a new file, leaving the file opened as it is.
#include <QDialog>
#include <QDir>
#include <QFileInfo>

#include "file_io/whole_file.h"
#include "patch/image_files.h"
#include "roster/rom_check.h"
#include "ui/patches/apply_patches_dialog.h"
#include "ui/error_display.h"
#include "ui/main.h"
#include "ui/message_box.h"
#include "ui/open_dialog.h"
#include "ui/compare/original_roms.h"
#include "ui/recent/recent_roms.h"
#include "ui/roster_path.h"
#include "ui/save_dialog.h"
#include "ui/translated_message.h"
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
    SavePatched->FileName = baseInfo.dir().filePath(baseInfo.completeBaseName() + QStringLiteral(" (patched).nes"));
    if (!SavePatched->Execute(this)) {
        return;
    }
    const std::string resultPath = ui::RosterPath(SavePatched->FileName);
    // The dialog asked before replacing a file.
    const std::optional<text::TMessage> warning =
        file_io::WriteNewFile(resultPath, *preview.Outcome().result, true, inputs);
    LoadRom(resultPath);
    if (document_.Path() == resultPath) {
        TakeOriginal(basePath, baseContents);
    } else {
        ui::ShowInformation(this, tr("The patched ROM was written to %1, which is not opened here.")
                                      .arg(QDir::toNativeSeparators(SavePatched->FileName)));
    }
    if (warning) {
        ui::ShowInformation(this, ui::WithClosingFullStop(ui::Translated(*warning)));
    }
}

void TMainForm::SaveAsClick() {
    SaveRomAs->SuggestName(ui::QtPath(document_.Path()));
    if (!SaveRomAs->Execute(this)) {
        return;
    }
    const QString oldPath = ui::QtPath(document_.Path());
    const std::string path = ui::RosterPath(SaveRomAs->FileName);
    // The dialog asked before replacing a file.
    const std::optional<text::TMessage> warning = document_.SaveAs(path, true);
    // The new file is compared with what the old one was compared with.
    if (const std::optional<ui::TRememberedOriginal> original = ui::TOriginalRoms().For(oldPath)) {
        ui::TOriginalRoms().Set(ui::QtPath(path), *original);
    }
    ui::TRecentRoms().Add(ui::QtPath(path));
    UpdateRecentMenu();
    UpdateTitle();
    ShowTeam();
    if (warning) {
        ui::ShowInformation(this, ui::WithClosingFullStop(ui::Translated(*warning)));
    }
}
