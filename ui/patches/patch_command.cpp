// Create Patch: the change from an original ROM to the one this window
// edits, as saved, made and checked by the same code as zembrit patch.
#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "file_io/whole_file.h"
#include "patch/image_files.h"
#include "patch/patch_maker.h"
#include "ui/main.h"
#include "ui/message_box.h"
#include "ui/open_dialog.h"
#include "ui/roster_path.h"
#include "ui/save_dialog.h"
#include "ui/questions/unsaved_question.h"
#include "ui/error_display.h"
#include "ui/translated_message.h"

void TMainForm::CreatePatchClick() {
    // The patch is made from the file, so edits not yet in it would be lost
    // from the patch without a word.
    if (const std::vector<int> unsaved = UnsavedTeams(); !unsaved.empty()) {
        if (!ui::AskToSaveFirst(this, ui::TeamNames(unsaved), ui::TUnsavedMoment::CreatingPatch) ||
            !SaveTeams(unsaved)) {
            return;
        }
    }
    OfferRememberedOriginal();
    if (!OpenOriginal->Execute(this)) {
        return;
    }
    SavePatch->SuggestName(ui::QtPath(document_.Path()));
    if (!SavePatch->Execute(this)) {
        return;
    }
    const std::string original = ui::RosterPath(OpenOriginal->FileName);
    const std::string patchFile = ui::RosterPath(SavePatch->FileName);
    const file_io::TBytes source = patch::ReadRomImage(original);
    const file_io::TBytes target = patch::ReadRomImage(document_.Path());
    const QString originalName = QFileInfo(OpenOriginal->FileName).fileName();
    const auto format = SavePatch->FilterIndex == 1 ? patch::TPatchFormat::Bps : patch::TPatchFormat::Ips;
    const std::optional<file_io::TBytes> patch = patch::MakeCheckedPatch(format, source, target);
    if (!patch) {
        throw std::runtime_error(
            tr("The patch made does not reproduce %1; nothing was written").arg(RomDisplayName()).toStdString());
    }
    const std::optional<text::TMessage> warning =
        file_io::WriteNewFile(patchFile, *patch, true, {original, document_.Path()});
    QString report = tr("Patch written to %1 (%2 bytes).")
                         .arg(QDir::toNativeSeparators(SavePatch->FileName))
                         .arg(patch->size());
    // Written all the same, as patchers do: an empty patch is still a patch.
    if (source == target) {
        report = ui::JoinSentences(report, tr("%1 is identical to %2, so the patch changes nothing.").arg(originalName, RomDisplayName()));
    }
    if (warning) {
        report = ui::JoinSentences(report, ui::WithClosingFullStop(ui::Translated(*warning)));
    }
    ui::ShowInformation(this, report);
}
