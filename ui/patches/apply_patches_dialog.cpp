/*
 * Stacks the chosen patches on the base image in memory and shows what comes of it, patch by patch
 * and as a whole. Row i of the list, patches_[i] and, once stacking has succeeded,
 * outcome_.patches[i] are the same patch, and the code relies on that. Restack alone writes
 * outcome_; it runs at the start, after a move and when an option is toggled, and ShowPatch reads
 * the outcome for the current row. The caller takes the result from Outcome once the dialog is
 * accepted.
 */
#include "ui/patches/apply_patches_dialog.h"

#include <QPushButton>

#include "patch_stack/stack_report.h"
#include "roster/rom_layout.h"
#include "ui/error_display.h"
#include "ui/guarded_connect.h"
#include "ui/roster_names.h"
#include "ui/translated_message.h"
#include "ui_apply_patches_dialog.h"

namespace ui {
namespace {

enum Column { FighterColumn, StatColumn, FromColumn, ToColumn };

QString Sentence(const text::TMessage& message) { return WithClosingFullStop(Translated(message)); }

// A value as the table shows it: one beyond its column's range says so.
QString ValueText(int cell, std::uint8_t value) {
    return Translated(patch_stack::StatValueText(cell, value));
}

}  // namespace

TApplyPatchesDialog::TApplyPatchesDialog(patch_stack::TBytes base, const QString& baseName,
                                         std::vector<patch_stack::TPatchInput> patches, QWidget* parent)
    : QDialog(parent),
      form_(std::make_unique<Ui::TApplyPatchesDialog>()),
      base_(std::move(base)),
      baseName_(baseName),
      patches_(std::move(patches)) {
    form_->setupUi(this);
    ApplyButton = form_->Buttons->addButton(tr("&Apply\u2026"), QDialogButtonBox::AcceptRole);
    connect(ApplyButton, &QPushButton::clicked, this, &QDialog::accept);
    form_->BaseLabel->setText(tr("Patches for %1, which stays as it is:").arg(baseName_));
    for (const patch_stack::TPatchInput& patch : patches_) {
        form_->PatchList->addItem(QString::fromStdString(patch.name));
    }
    ConnectGuarded(form_->PatchList, &QListWidget::currentRowChanged, this, [this] { ShowPatch(); });
    ConnectGuarded(form_->MoveUpButton, &QPushButton::clicked, this, [this] { Move(-1); });
    ConnectGuarded(form_->MoveDownButton, &QPushButton::clicked, this, [this] { Move(+1); });
    ConnectGuarded(form_->InOrderCheck, &QCheckBox::toggled, this, [this] { Restack(); });
    ConnectGuarded(form_->IgnoreChecksumCheck, &QCheckBox::toggled, this, [this] { Restack(); });
    // Runs while no row is current, so the details stay empty; setCurrentRow then fills them from
    // the finished outcome_. It is called directly, not from a signal, so an exception from
    // stacking leaves the constructor and no dialog comes up.
    Restack();
    form_->PatchList->setCurrentRow(0);
}

TApplyPatchesDialog::~TApplyPatchesDialog() = default;

// In order, a patch is judged against what the one before it left: index 2 is named after
// patches_[1]. The first patch, and all of them when the order is off, go by the file's own name.
QString TApplyPatchesDialog::BaseName(std::size_t patch) const {
    if (form_->InOrderCheck->isChecked() && patch > 0) {
        return tr("the result of %1").arg(QString::fromStdString(patches_[patch - 1].name));
    }
    return baseName_;
}

void TApplyPatchesDialog::Restack() {
    const patch_stack::TStackOptions options{form_->InOrderCheck->isChecked(), form_->IgnoreChecksumCheck->isChecked()};
    // Until the patches as now ordered and chosen have been stacked, nothing
    // can be applied: a failure below leaves no earlier result to write.
    outcome_ = {};
    ApplyButton->setEnabled(false);
    // Place matters only when a patch builds on the one before, and a single patch has nowhere to
    // go.
    const bool movable = options.inOrder && patches_.size() > 1;
    form_->MoveUpButton->setEnabled(movable);
    form_->MoveDownButton->setEnabled(movable);
    form_->FindingsText->clear();
    // outcome_ is empty here, so this clears the table and the text; were stacking to throw, no
    // details of the earlier order would remain on show.
    ShowPatch();
    outcome_ = patch_stack::StackPatches(base_, patches_, options, tr("the result").toStdString());
    QStringList findings;
    for (std::size_t i = 0; i < outcome_.patches.size(); ++i) {
        // Other statuses are left to ShowPatch, which gives the base text of the selected patch
        // whatever its status.
        if (outcome_.patches[i].base.status == patch_stack::TBaseCheck::TStatus::Mismatch) {
            findings << Sentence(patch_stack::BaseText(outcome_.patches[i], BaseName(i).toStdString()));
        }
    }
    for (const patch_stack::TConflict& conflict : outcome_.conflicts) {
        findings << Sentence(patch_stack::ConflictText(outcome_, conflict));
    }
    if (!outcome_.conflicts.empty()) {
        findings << tr("The patches conflict, so they cannot be applied together. Leave one of them out, or apply them "
                       "in order if each was made for the result of the one before: in order, a later patch's bytes "
                       "replace an earlier one's without a word.");
    } else if (!outcome_.result) {
        findings << tr("A patch was made for another file; it applies only with the checksum ignored.");
    } else {
        // StackPatches has to set judgement whenever it sets result without conflicts, for it is
        // dereferenced here on that strength.
        findings << Sentence(patch_stack::JudgementText(*outcome_.judgement));
    }
    form_->FindingsText->setText(findings.join(u'\n'));
    ApplyButton->setEnabled(outcome_.result.has_value());
    ShowPatch();
}

void TApplyPatchesDialog::ShowPatch() {
    const int row = form_->PatchList->currentRow();
    QTableWidget* table = form_->StatsTable;
    table->setRowCount(0);
    // The row is -1 while nothing is selected, and outcome_.patches is empty during a restack or
    // after one that failed.
    if (row < 0 || static_cast<std::size_t>(row) >= outcome_.patches.size()) {
        form_->EffectText->clear();
        return;
    }
    const patch_stack::TAppliedPatch& patch = outcome_.patches[static_cast<std::size_t>(row)];
    QStringList lines{Sentence(patch_stack::BaseText(patch, BaseName(static_cast<std::size_t>(row)).toStdString()))};
    // Without an effect the table stays at zero rows, and the text gives just the base check and
    // the notes.
    if (patch.effect) {
        const patch_stack::TPatchEffect& effect = *patch.effect;
        table->setRowCount(static_cast<int>(effect.stats.size()));
        for (int i = 0; i < table->rowCount(); ++i) {
            const patch_stack::TStatChange& change = effect.stats[static_cast<std::size_t>(i)];
            table->setItem(i, FighterColumn, new QTableWidgetItem(FighterName(roster::TeamOfCell(change.cell),
                                                                              roster::MemberOfCell(change.cell))));
            table->setItem(i, StatColumn, new QTableWidgetItem(StatName(roster::StatOfCell(change.cell))));
            table->setItem(i, FromColumn, new QTableWidgetItem(ValueText(change.cell, change.from)));
            table->setItem(i, ToColumn, new QTableWidgetItem(Translated(patch_stack::ChangedValueText(change))));
        }
        table->resizeColumnsToContents();
        if (effect.stats.empty()) {
            lines << tr("It changes no stat.");
        }
        if (effect.otherBytes > 0) {
            lines << tr("Other bytes it changes: %1, at %2.")
                         .arg(effect.otherBytes)
                         .arg(QString::fromStdString(patch_stack::RangesText(effect.otherRanges)));
        } else {
            lines << tr("It changes no other byte.");
        }
        if (const text::TMessage size = patch_stack::SizeText(effect); !size.English().empty()) {
            lines << Sentence(size);
        }
    }
    if (const std::vector<std::string> notes = patch_stack::NotesLines(patch.notes); !notes.empty()) {
        lines << tr("Its notes:");
        for (const std::string& note : notes) {
            lines << QStringLiteral("    ") + QString::fromStdString(note);
        }
    }
    form_->EffectText->setText(lines.join(u'\n'));
}

// by is -1 or +1. With three patches, row 2 and +1 give to = 3, which is past the end, so nothing
// moves and nothing is stacked anew.
void TApplyPatchesDialog::Move(int by) {
    const int row = form_->PatchList->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= static_cast<int>(patches_.size())) {
        return;
    }
    std::swap(patches_[static_cast<std::size_t>(row)], patches_[static_cast<std::size_t>(to)]);
    // takeItem hands the item over and insertItem gives it back to the list. For neighbours this
    // equals the swap above; a longer step would put the list and patches_ out of step. Row
    // changes signalled meanwhile still show the old outcome_, until Restack replaces it.
    QListWidgetItem* item = form_->PatchList->takeItem(row);
    form_->PatchList->insertItem(to, item);
    form_->PatchList->setCurrentRow(to);
    Restack();
}

}  // namespace ui
