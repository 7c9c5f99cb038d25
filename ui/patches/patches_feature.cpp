/*
 * Puts two commands in the File menu: one makes a patch from an original ROM and the open one, the
 * other applies patches to the open one and writes a new file. Both first have unsaved edits
 * saved, then work on the open ROM's image in memory and go through their dialogs, where
 * cancelling ends the command. After applying, the new file is opened and the compare feature gets
 * the old one as its original. The file dialogs are made once and kept for the feature's lifetime.
 */
#include "ui/patches/patches_feature.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>

#include "file_io/whole_file.h"
#include "patch/archived_patches.h"
#include "patch/image_files.h"
#include "patch/patch_file.h"
#include "roster/new_rom_file.h"
#include "roster/rom_check.h"
#include "ui/compare/compare_feature.h"
#include "ui/accepted_rom.h"
#include "ui/editor_window.h"
#include "ui/error_display.h"
#include "ui/feature_command.h"
#include "ui/image_as_shown.h"
#include "ui/last_folders.h"
#include "ui/message_box.h"
#include "ui/open_dialog.h"
#include "ui/patches/apply_patches_dialog.h"
#include "ui/questions/backup_question.h"
#include "ui/questions/unsaved_question.h"
#include "ui/roster_path.h"
#include "ui/save_dialog.h"
#include "ui/session/rom_session.h"
#include "ui/translated_message.h"

namespace ui {

// window_ and compare_ are held as references and have to outlive this object; the dialogs are its
// children and go with it.
TPatchesFeature::TPatchesFeature(TEditorWindow& window, TCompareFeature& compare, QObject* parent)
    : QObject(parent), window_(window), compare_(compare) {
    SavePatch = new TSaveDialog(this);
    SavePatch->setObjectName(QStringLiteral("SavePatch"));
    SavePatch->FolderKind = QStringLiteral("patch");
    SavePatch->Title = tr("Create Patch");
    // CreatePatch takes FilterIndex 1 for BPS and any other index for IPS, so these entries cannot
    // change places without that test changing too.
    SavePatch->Filter = tr("IPS patch (*.ips)") + QStringLiteral("|*.ips|") + tr("BPS patch (*.bps)") +
                        QStringLiteral("|*.bps");
    OpenPatches = new TOpenDialog(this);
    OpenPatches->setObjectName(QStringLiteral("OpenPatches"));
    OpenPatches->FolderKind = QStringLiteral("patch");
    OpenPatches->Title = tr("Patches to Apply");
    OpenPatches->Multiple = true;
    OpenPatches->Filter = tr("Patch (*.ips *.bps)") + QStringLiteral("|*.ips;*.bps|") + tr("IPS patch (*.ips)") +
                          QStringLiteral("|*.ips|") + tr("BPS patch (*.bps)") + QStringLiteral("|*.bps|") +
                          tr("Patches in an archive (*.zip *.gz)") + QStringLiteral("|*.zip;*.gz");
    SavePatched = new TSaveDialog(this);
    SavePatched->setObjectName(QStringLiteral("SavePatched"));
    // No FolderKind is set here: ApplyPatches suggests a place beside the base file and remembers
    // the chosen folder under "rom".
    SavePatched->Title = tr("Save Patched ROM");
    SavePatched->Filter = tr("NES Rom (*.nes)") + QStringLiteral("|*.nes");
    AddCommand(window_, this,
               {"CreatePatchAction", ZEMBRIT_TEXT("TMainForm", "Create &Patch…"), {}, {TMenu::File, 220}, [this] { CreatePatch(); }});
    AddCommand(window_, this,
               {"ApplyPatchesAction", ZEMBRIT_TEXT("TMainForm", "Apply Pa&tches…"), {}, {TMenu::File, 230}, [this] { ApplyPatches(); }});
}

// True means the command may go on: nothing was unsaved, or the user agreed and the save
// succeeded. SaveTeams runs only after a yes; on false the caller has to stop.
bool TPatchesFeature::SaveEditsFirst(TUnsavedMoment moment) {
    const std::vector<int> unsaved = window_.Session().Document().UnsavedTeams();
    return unsaved.empty() || (AskToSaveFirst(window_.Widget(), TeamNames(unsaved), moment) && window_.SaveTeams(unsaved));
}

void TPatchesFeature::CreatePatch() {
    const roster::TRomDocument& document = window_.Session().Document();
    // The patch is made from the file, so edits not yet in it would be lost
    // from the patch without a word.
    if (!SaveEditsFirst(TUnsavedMoment::CreatingPatch)) {
        return;
    }
    const std::optional<QString> original = compare_.PickOriginal();
    if (!original) {
        return;
    }
    SavePatch->SuggestName(QtPath(document.Path()));
    if (!SavePatch->Execute(window_.Widget())) {
        return;
    }
    const std::optional<roster::TEditedImage> edited = ImageAsShown(window_);
    if (!edited) {
        return;
    }
    const QString originalName = QFileInfo(*original).fileName();
    // The chosen filter decides the format, not the extension of the name.
    const auto format = SavePatch->FilterIndex == 1 ? patch::TPatchFormat::Bps : patch::TPatchFormat::Ips;
    // A BPS patch keeps notes for its users; an IPS patch has no place for them.
    QString notes;
    if (format == patch::TPatchFormat::Bps) {
        // Cancelling and leaving the notes empty both give an empty string; given tells them
        // apart, so that empty notes still make a patch.
        bool given = false;
        notes = QInputDialog::getMultiLineText(window_.Widget(), tr("Create Patch"),
                                               tr("&Notes for the patch's users, kept in the BPS patch (may be left empty):"),
                                               QString(), &given);
        if (!given) {
            return;
        }
    }
    const std::string originalPath = RosterPath(*original);
    const std::optional<std::vector<std::uint8_t>> originalImage =
        RomImageChosen(window_.Widget(), originalPath, originalName);
    // The last way out: the patch is written just below, so cancelling at any step up to here
    // leaves no patch file behind.
    if (!originalImage) {
        return;
    }
    // The dialog has asked before replacing a file.
    const patch::TWrittenPatch written =
        patch::WritePatchOfImages(format, *originalImage, edited->bytes,
                                  window_.RomDisplayName().toStdString(), RosterPath(SavePatch->FileName), true,
                                  {originalPath, document.Path()}, notes.toStdString());
    QString report = tr("Patch written to %1 (%2 bytes).")
                         .arg(QDir::toNativeSeparators(SavePatch->FileName))
                         .arg(written.size);
    // Written all the same, as patchers do: an empty patch is still a patch.
    if (written.identical) {
        report = JoinSentences(report, tr("%1 is identical to %2, so the patch changes nothing.").arg(originalName, window_.RomDisplayName()));
    }
    if (written.warning) {
        report = JoinSentences(report, WithClosingFullStop(Translated(*written.warning)));
    }
    ShowInformation(window_.Widget(), report);
}

void TPatchesFeature::ApplyPatches() {
    const roster::TRomDocument& document = window_.Session().Document();
    // The patches apply to the file: edits not yet in it would be missing
    // from the result without a word.
    if (!SaveEditsFirst(TUnsavedMoment::ApplyingPatches)) {
        return;
    }
    if (!OpenPatches->Execute(window_.Widget())) {
        return;
    }
    // Copied, since document goes on to name the new file once that is opened, while TakeOriginal
    // at the end needs the old path.
    const std::string basePath = document.Path();
    const QString baseFile = QtPath(basePath);
    std::optional<roster::TEditedImage> edited = ImageAsShown(window_);
    if (!edited) {
        return;
    }
    // The bytes are moved twice, here and into the dialog; baseContents has to be taken in
    // between, while base still holds them.
    file_io::TBytes base = std::move(edited->bytes);
    // The base's records, for the marks; the same bytes the patches apply to.
    const roster::TRomContents baseContents = roster::RomContentsOfImage(base);
    // The stats themselves are dropped; should the call throw, the command ends before a patch is
    // read.
    static_cast<void>(roster::StatsOfFile(baseContents, window_.RomDisplayName().toStdString()));
    std::vector<patch_stack::TPatchInput> patches;
    // Holds the base and each chosen file once, however many patches a file gives: an archive of
    // three and one loose patch make four patches but three inputs.
    std::vector<std::string> inputs{basePath};
    for (const QString& name : OpenPatches->FileNames) {
        const std::string path = RosterPath(name);
        // An archive gives every patch it holds, in name order.
        for (patch::TNamedPatch& read : patch::ReadPatches(path, QFileInfo(name).fileName().toStdString())) {
            patches.push_back({std::move(read.name), std::move(read.bytes)});
        }
        inputs.push_back(path);
    }
    TApplyPatchesDialog preview(std::move(base), window_.RomDisplayName(), std::move(patches), window_.Widget());
    // result is tested as well as the answer because it is dereferenced below, and preview has to
    // live until the write is done.
    if (preview.exec() != QDialog::Accepted || !preview.Outcome().result) {
        return;
    }
    const QFileInfo baseInfo(baseFile);
    // A free name in the base's folder, so that accepting the suggestion does not replace another
    // ROM.
    SavePatched->FileName =
        FreeFileName(baseInfo.absolutePath(), baseInfo.completeBaseName(), QStringLiteral("patched"), QStringLiteral("nes"));
    if (!SavePatched->Execute(window_.Widget())) {
        return;
    }
    const std::string resultPath = RosterPath(SavePatched->FileName);
    // The dialog asked before replacing a file; a file replaced is kept
    // first, as a save keeps the file it writes.
    const std::optional<roster::TRomBackups>& backups = document.Backups();
    roster::TNewRomFile written;
    try {
        written = roster::WriteNewRomFile(resultPath, *preview.Outcome().result, true, inputs,
                                          backups ? &*backups : nullptr);
    } catch (const roster::EBackupError& error) {
        if (!AskToSaveWithoutBackup(window_.Widget(), ErrorText(error))) {
            return;
        }
        // The same image is written again with no backups passed, so a file replaced now is not
        // kept. This call is outside the try, so its failure ends the command.
        written = roster::WriteNewRomFile(resultPath, *preview.Outcome().result, true, inputs, nullptr);
    }
    const std::optional<text::TMessage>& warning = written.warning;
    // Comes after the write, so that a write that fails leaves the remembered folder as it was.
    RememberFolderOf(QStringLiteral("rom"), SavePatched->FileName);
    try {
        window_.OpenRomFile(QtPath(resultPath));
    } catch (const std::exception& error) {
        // Written whole all the same: the user must know it is there.
        throw std::runtime_error(tr("The patched ROM was written to %1, but it cannot be opened here: %2")
                                     .arg(QDir::toNativeSeparators(SavePatched->FileName), ErrorText(error))
                                     .toStdString());
    }
    // A return from OpenRomFile is not taken as proof that the new file is open; the path decides.
    // When it is open, the compare feature gets the base's path and the contents taken before
    // patching.
    if (document.Path() == resultPath) {
        compare_.TakeOriginal(basePath, baseContents);
    } else {
        ShowInformation(window_.Widget(), tr("The patched ROM was written to %1, which is not opened here.")
                                      .arg(QDir::toNativeSeparators(SavePatched->FileName)));
    }
    if (warning) {
        ShowInformation(window_.Widget(), WithClosingFullStop(Translated(*warning)));
    }
}

}  // namespace ui
