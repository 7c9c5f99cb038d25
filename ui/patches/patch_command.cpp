// Create Patch: the change from an original ROM to the one this window
// edits, as saved, made and checked by the same code as zembrit patch.
#include <QDir>
#include <QFileInfo>

#include "patch/patch_file.h"
#include "ui/compare/compare_feature.h"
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
    const std::optional<QString> original = compare_->PickOriginal();
    if (!original) {
        return;
    }
    SavePatch->SuggestName(ui::QtPath(document_.Path()));
    if (!SavePatch->Execute(this)) {
        return;
    }
    const QString originalName = QFileInfo(*original).fileName();
    const auto format = SavePatch->FilterIndex == 1 ? patch::TPatchFormat::Bps : patch::TPatchFormat::Ips;
    // The dialog has asked before replacing a file.
    const patch::TWrittenPatch written =
        patch::WritePatchFile(format, ui::RosterPath(*original), document_.Path(),
                              RomDisplayName().toStdString(), ui::RosterPath(SavePatch->FileName), true);
    QString report = tr("Patch written to %1 (%2 bytes).")
                         .arg(QDir::toNativeSeparators(SavePatch->FileName))
                         .arg(written.size);
    // Written all the same, as patchers do: an empty patch is still a patch.
    if (written.identical) {
        report = ui::JoinSentences(report, tr("%1 is identical to %2, so the patch changes nothing.").arg(originalName, RomDisplayName()));
    }
    if (written.warning) {
        report = ui::JoinSentences(report, ui::WithClosingFullStop(ui::Translated(*written.warning)));
    }
    ui::ShowInformation(this, report);
}
