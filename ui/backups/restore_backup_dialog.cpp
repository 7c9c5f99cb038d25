/*
 * Fills a table with one row for each copy, in the order given, and turns a press of one of two
 * added buttons into a stored choice and an accepted dialog. Row n of the table is element n of
 * copies_, so neither may be reordered alone. Nothing is restored or compared here: the caller
 * reads the choice and the copy after exec().
 */
#include "ui/backups/restore_backup_dialog.h"

#include <QLocale>
#include <QPushButton>

#include <algorithm>

#include "patch/crc32.h"
#include "ui/backups/ui_restore_backup_dialog.h"
#include "ui/questions/unsaved_question.h"
#include "ui/roster_names.h"

namespace ui {

TRestoreBackupDialog::TRestoreBackupDialog(const QString& romName, std::vector<roster::TCopyAgainstFile> copies,
                                           QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::TRestoreBackupDialog>()), copies_(std::move(copies)) {
    form_->setupUi(this);
    form_->CopiesLabel->setText(form_->CopiesLabel->text().arg(romName));
    QTableWidget* table = form_->CopiesTable;
    // The rows must exist before they are filled, since setItem() ignores a row beyond the count.
    table->setRowCount(static_cast<int>(copies_.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const roster::TCopyAgainstFile& copy = copies_[static_cast<std::size_t>(row)];
        QStringList teams;
        for (const int team : copy.teamsDiffering) teams << TeamName(team);
        table->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(copy.copy.madeAt)));
        table->setItem(row, 1, new QTableWidgetItem(tr("%1 bytes").arg(QLocale().toString(static_cast<qulonglong>(copy.size)))));
        table->setItem(row, 2, new QTableWidgetItem(QString::fromStdString(patch::FormatCrc32(copy.crc))));
        table->setItem(row, 3, new QTableWidgetItem(teams.isEmpty() ? tr("no team: the same records") : TeamList(teams)));
    }
    table->resizeColumnsToContents();
    // A button of ActionRole does not close the dialog by itself; Choose() does that once the
    // choice is stored.
    QPushButton* compare = form_->Buttons->addButton(tr("Co&mpare With It"), QDialogButtonBox::ActionRole);
    compare->setObjectName(QStringLiteral("CompareWithItButton"));
    QPushButton* restore = form_->Buttons->addButton(tr("&Restore It…"), QDialogButtonBox::ActionRole);
    restore->setObjectName(QStringLiteral("RestoreItButton"));
    const auto chosen = [this, compare, restore] {
        const bool any = !form_->CopiesTable->selectedItems().isEmpty();
        compare->setEnabled(any);
        restore->setEnabled(any);
    };
    connect(table, &QTableWidget::itemSelectionChanged, this, chosen);
    if (table->rowCount() > 0) {
        table->selectRow(0);
    }
    // Run once by hand, because an empty table sends no selection signal and both buttons would
    // stay enabled.
    chosen();
    connect(compare, &QPushButton::clicked, this, [this] { Choose(TChoice::CompareWithIt); });
    connect(restore, &QPushButton::clicked, this, [this] { Choose(TChoice::RestoreIt); });
    connect(form_->Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Every column whole, as far as the screen allows.
    resize(std::max(width(), table->horizontalHeader()->length() + 48), height());
}

TRestoreBackupDialog::~TRestoreBackupDialog() = default;

// Needs a current row: without one currentRow() is -1, which the cast turns into an index far past
// the end.
const roster::TCopyAgainstFile& TRestoreBackupDialog::Chosen() const {
    return copies_[static_cast<std::size_t>(form_->CopiesTable->currentRow())];
}

void TRestoreBackupDialog::Choose(TChoice choice) {
    // The buttons follow the selection but Chosen() follows the current row, which Qt keeps apart,
    // so the row is checked here before a choice is stored.
    if (form_->CopiesTable->currentRow() < 0) {
        return;
    }
    choice_ = choice;
    accept();
}

}  // namespace ui
