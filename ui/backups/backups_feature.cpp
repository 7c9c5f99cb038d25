/*
 * Registers one command on the File menu and carries it through in RestoreBackup(): list the
 * copies held against the open file, let a dialog pick one, then either hand that copy to the
 * compare feature as the original or, after a second question, put it in the file's place. Each
 * early return leaves the file as it was, and the window reads the file anew only after a restore.
 */
#include "ui/backups/backups_feature.h"

#include <QMessageBox>
#include <QPushButton>

#include "backups/backup_restore.h"
#include "roster/stats_io.h"
#include "ui/backups/restore_backup_dialog.h"
#include "ui/compare/compare_feature.h"
#include "ui/editor_window.h"
#include "ui/error_display.h"
#include "ui/feature_command.h"
#include "ui/message_box.h"
#include "ui/session/rom_session.h"

namespace ui {
namespace {

// Restore is no undo step: the file itself is replaced, so the user says so first.
bool ConfirmRestore(QWidget* parent, const QString& romName, const QString& madeAt) {
    QMessageBox box(QMessageBox::Question, QString(),
                    TBackupsFeature::tr("Put the copy made %1 in the place of %2? The file as it is now is kept "
                                        "first as a copy of its own, and the window then reads the file anew.")
                        .arg(madeAt, romName),
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    PrepareMessageBox(box);
    // Only the caption changes: the button stays the standard Ok, which the result of exec() is
    // compared with below.
    box.button(QMessageBox::Ok)->setText(TBackupsFeature::tr("Restore"));
    // Enter and Escape both land on Cancel, so replacing the file takes a deliberate press of
    // Restore.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace

TBackupsFeature::TBackupsFeature(TEditorWindow& window, TCompareFeature& compare, QObject* parent)
    : QObject(parent), window_(window), compare_(compare) {
    AddCommand(window_, this,
               {"RestoreBackupAction", ZEMBRIT_TEXT("TMainForm", "Restore Bac&kup…"), {}, {TMenu::File, 410},
                [this] { RestoreBackup(); }});
}

void TBackupsFeature::RestoreBackup() {
    const std::string rom = window_.Session().Document().Path();
    // Every copy in the backups folder, whether or not this session keeps new ones.
    const roster::TRomBackups backups(roster::TRomBackups::StandardFolder());
    // Not const, because the dialog takes the list over; after the move a copy is reached only
    // through the dialog.
    std::vector<roster::TCopyAgainstFile> copies = roster::CopiesAgainstFile(backups, rom);
    if (copies.empty()) {
        ShowInformation(window_.Widget(), tr("No copies of %1 are kept in the backups folder.").arg(window_.RomDisplayName()));
        return;
    }
    TRestoreBackupDialog dialog(window_.RomDisplayName(), std::move(copies), window_.Widget());
    dialog.setObjectName(QStringLiteral("RestoreBackup"));
    if (dialog.exec() != QDialog::Accepted || !dialog.Choice()) {
        return;
    }
    // A reference into the dialog's own list, so dialog must outlive every use of it. A set
    // Choice() guarantees the current row that Chosen() needs.
    const roster::TCopyAgainstFile& chosen = dialog.Chosen();
    if (*dialog.Choice() == TRestoreBackupDialog::TChoice::CompareWithIt) {
        compare_.TakeOriginal(chosen.copy.path, roster::ReadRomContents(chosen.copy.path, chosen.copy.name));
        return;
    }
    if (!ConfirmRestore(window_.Widget(), window_.RomDisplayName(), QString::fromStdString(chosen.copy.madeAt))) {
        return;
    }
    // The reload has to follow the restore, or the window would go on showing the records of the
    // replaced file. An exception here skips both the reload and the message.
    const std::string kept = roster::RestoreCopy(backups, rom, chosen.copy.name, true);
    window_.ReloadRom();
    ShowInformation(window_.Widget(), tr("%1 is restored; the file as it was is kept in %2.")
                                          .arg(window_.RomDisplayName(), QString::fromStdString(kept)));
}

}  // namespace ui
