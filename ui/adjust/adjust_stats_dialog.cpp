/*
 * Lets the user choose an adjustment of the stats and see its effect before accepting it. Changes
 * to the controls lead to ShowPreview, which computes the whole result again from the stats given
 * at construction, so that trying one setting after another never accumulates. Result uses the
 * same path, so the caller gets what the preview counted.
 */
#include "ui/adjust/adjust_stats_dialog.h"

#include <QPushButton>

#include "ui/error_display.h"
#include "ui/guarded_connect.h"
#include "ui/roster_names.h"
#include "ui_adjust_stats_dialog.h"

namespace ui {

TAdjustStatsDialog::TAdjustStatsDialog(const roster::TStatsTable& stats, int team, int member, QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::TAdjustStatsDialog>()), stats_(stats), team_(team), member_(member) {
    form_->setupUi(this);
    const QString teamName = TeamName(team);
    // The stats as every message names them.
    for (int stat = 0; stat < roster::StatsPerFighter; ++stat) {
        // Item 0 of the list stands for no particular stat, so the names start at item 1.
        form_->StatSelect->setItemText(stat + 1, StatName(stat));
    }
    form_->FighterScope->setText(tr("&Fighter: %1 %2").arg(teamName).arg(member + 1));
    form_->TeamScope->setText(tr("&Team: %1").arg(teamName));
    form_->Buttons->button(QDialogButtonBox::Ok)->setText(tr("Adjust"));
    // Sets the amount's range and the first preview before the signals are connected, so the
    // dialog opens in a consistent state.
    OperationChosen();
    ConnectGuarded(form_->OperationSelect, &QComboBox::currentIndexChanged, this, [this] { OperationChosen(); });
    ConnectGuarded(form_->StatSelect, &QComboBox::currentIndexChanged, this, [this] { ShowPreview(); });
    ConnectGuarded(form_->AmountEdit, &QSpinBox::valueChanged, this, [this] { ShowPreview(); });
    for (QRadioButton* scope : {form_->FighterScope, form_->TeamScope, form_->AllTeamsScope}) {
        ConnectGuarded(scope, &QRadioButton::toggled, this, [this] { ShowPreview(); });
    }
}

// Defined here, where the generated form class is complete, as unique_ptr needs to delete it.
TAdjustStatsDialog::~TAdjustStatsDialog() = default;

void TAdjustStatsDialog::OperationChosen() {
    // Each operation's own useful range; a percentage starts at "unchanged".
    QSpinBox* amount = form_->AmountEdit;
    // setRange and setValue can both emit valueChanged, which would preview a half-changed amount;
    // the call at the end does it once.
    const QSignalBlocker quiet(amount);
    // The index is taken as the enumerator's value, so the form's items must keep the order of
    // TAdjustOperation.
    const auto operation = static_cast<roster::TAdjustOperation>(form_->OperationSelect->currentIndex());
    const roster::TAmountRange range = roster::AmountRange(operation);
    amount->setRange(range.minimum, range.maximum);
    amount->setSuffix(operation == roster::TAdjustOperation::Scale ? tr(" %") : QString());
    // Set keeps the amount typed, as far as its range allows.
    if (operation != roster::TAdjustOperation::Set) {
        amount->setValue(range.start);
    }
    ShowPreview();
}

roster::TStatAdjustment TAdjustStatsDialog::Adjustment() const {
    roster::TStatAdjustment adjustment;
    // Index 3 means stat 2; index 0 leaves adjustment.stat at its default.
    if (const int stat = form_->StatSelect->currentIndex(); stat > 0) {
        adjustment.stat = stat - 1;
    }
    adjustment.scope = form_->FighterScope->isChecked() ? roster::TAdjustScope::Fighter
                       : form_->TeamScope->isChecked()  ? roster::TAdjustScope::Team
                                                        : roster::TAdjustScope::AllTeams;
    adjustment.team = team_;
    adjustment.member = member_;
    adjustment.operation = static_cast<roster::TAdjustOperation>(form_->OperationSelect->currentIndex());
    adjustment.amount = form_->AmountEdit->value();
    return adjustment;
}

roster::TAdjustedStats TAdjustStatsDialog::Result() const {
    return roster::AdjustStats(stats_, Adjustment());
}

void TAdjustStatsDialog::ShowPreview() {
    const roster::TAdjustedStats result = Result();
    QString preview = tr("Values that change: %1.").arg(result.changed);
    if (result.heldAtLimit > 0) {
        preview = JoinSentences(preview, tr("Held at a column's limit: %1.").arg(result.heldAtLimit));
    }
    // The two notes are independent and appear only for counts above zero, so a plain adjustment
    // shows one sentence.
    if (result.keptBeyondRange > 0) {
        preview = JoinSentences(preview, tr("Kept as stored, beyond the column's range: %1.").arg(result.keptBeyondRange));
    }
    form_->PreviewLabel->setText(preview);
    // An adjustment that changes no value cannot be accepted.
    form_->Buttons->button(QDialogButtonBox::Ok)->setEnabled(result.changed > 0);
}

}  // namespace ui
