/*
 * Keeps three views of one set of options in step: the widgets, the line of text and the preview.
 * A changed widget goes through OptionsChanged, which rewrites the line and the preview; an edited
 * line goes through OptionsLineEdited, which sets the widgets and the preview. showing_ and the
 * choice of signals keep these paths from setting each other off. Options() reads the widgets
 * afresh each time, and both the preview and Result() randomize from that. Presets are stored
 * option lines, fed in as if they had been pasted.
 */
#include "ui/randomize/randomize_dialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "roster/random_options_text.h"
#include "roster/rom_layout.h"
#include "ui/error_display.h"
#include "ui/guarded_connect.h"
#include "ui/randomize/randomize_presets.h"
#include "ui/roster_names.h"
#include "ui/translated_message.h"
#include "ui_randomize_dialog.h"

namespace ui {
// The table is copied into stats_, so the preview and the result both start from the records as
// they were when the dialog opened.
TRandomizeDialog::TRandomizeDialog(const roster::TStatsTable& stats, int team, int member,
                                   const QString& optionsLine, const QString& seed, QWidget* parent)
    : QDialog(parent),
      form_(std::make_unique<Ui::TRandomizeDialog>()),
      stats_(stats),
      team_(team),
      member_(member) {
    form_->setupUi(this);
    form_->FighterScope->setText(tr("&Fighter: %1").arg(FighterName(team, member)));
    form_->TeamScope->setText(tr("&Team: %1").arg(TeamName(team)));
    form_->Buttons->button(QDialogButtonBox::Ok)->setText(tr("Randomize"));
    form_->SeedEdit->setMaxLength(static_cast<int>(roster::MostSeedBytes));
    form_->SeedEdit->setText(seed.isEmpty() ? QString::fromStdString(roster::DrawnSeed()) : seed);
    for (int stat = 0; stat < roster::StatsPerFighter; ++stat) {
        const roster::TStatColumn& column = roster::StatColumns[static_cast<std::size_t>(stat)];
        auto* chosen = new QCheckBox(StatName(stat), this);
        auto* lowest = new QSpinBox(this);
        auto* highest = new QSpinBox(this);
        // The range is set before any value, because a spin box moves a value outside its range to
        // the nearest end. The bounds can therefore never leave what the stat's column allows.
        for (QSpinBox* bound : {lowest, highest}) bound->setRange(column.minimum, column.maximum);
        lowest->setAccessibleName(tr("Lowest %1").arg(StatName(stat)));
        highest->setAccessibleName(tr("Highest %1").arg(StatName(stat)));
        form_->StatsGrid->addWidget(chosen, stat, 0);
        form_->StatsGrid->addWidget(lowest, stat, 1);
        form_->StatsGrid->addWidget(highest, stat, 2);
        chosen_[static_cast<std::size_t>(stat)] = chosen;
        lowest_[static_cast<std::size_t>(stat)] = lowest;
        highest_[static_cast<std::size_t>(stat)] = highest;
        // These are connected before ShowOptions fills the widgets, so it is showing_ that keeps
        // them quiet until then.
        ConnectGuarded(chosen, &QCheckBox::toggled, this, [this] { OptionsChanged(); });
        ConnectGuarded(lowest, &QSpinBox::valueChanged, this, [this] { OptionsChanged(); });
        ConnectGuarded(highest, &QSpinBox::valueChanged, this, [this] { OptionsChanged(); });
    }
    roster::TRandomOptions options;
    try {
        options = roster::ParseRandomOptions(optionsLine.toStdString());
    } catch (const roster::ERandomizeError&) {
        // Settings may hold anything: a line that does not read is the defaults.
    }
    // The scope is this fighter's or this team's now, whichever the options name.
    options.team = team;
    options.member = member;
    ShowOptions(options);
    // Connected only after the first seed is in place, so no preview is made from a form still
    // being filled. New Seed needs no call of its own: its setText arrives here as well.
    ConnectGuarded(form_->SeedEdit, &QLineEdit::textChanged, this, [this] { ShowPreview(); });
    ConnectGuarded(form_->NewSeedButton, &QPushButton::clicked, this, [this] {
        form_->SeedEdit->setText(QString::fromStdString(roster::DrawnSeed()));
    });
    ConnectGuarded(form_->CopySeedButton, &QPushButton::clicked, this,
                   [this] { QGuiApplication::clipboard()->setText(form_->SeedEdit->text()); });
    ConnectGuarded(form_->ModeSelect, &QComboBox::currentIndexChanged, this,
                   [this] { OptionsChanged(); });
    ConnectGuarded(form_->ToleranceEdit, &QSpinBox::valueChanged, this,
                   [this] { OptionsChanged(); });
    for (QRadioButton* scope : {form_->FighterScope, form_->TeamScope, form_->AllTeamsScope}) {
        ConnectGuarded(scope, &QRadioButton::toggled, this, [this] { OptionsChanged(); });
    }
    // textEdited comes from the user's typing only, not from setText. With textChanged, each line
    // written by OptionsChanged would be parsed back into the widgets.
    ConnectGuarded(form_->OptionsEdit, &QLineEdit::textEdited, this,
                   [this] { OptionsLineEdited(); });
    ShowPresets();
    // Chosen by the user, the same one again included; listed, only the Delete button follows.
    ConnectGuarded(form_->PresetSelect, &QComboBox::activated, this, [this] { PresetChosen(); });
    ConnectGuarded(form_->PresetSelect, &QComboBox::currentIndexChanged, this, [this] {
        form_->DeletePresetButton->setEnabled(form_->PresetSelect->currentIndex() > 0);
    });
    ConnectGuarded(form_->SavePresetButton, &QPushButton::clicked, this, [this] { SavePreset(); });
    ConnectGuarded(form_->DeletePresetButton, &QPushButton::clicked, this,
                   [this] { DeletePreset(); });
    // ShowOptions ran with its signals ignored, so this call writes the first options line,
    // enables the right fields and makes the first preview.
    OptionsChanged();
}

TRandomizeDialog::~TRandomizeDialog() = default;

QString TRandomizeDialog::Seed() const {
    return form_->SeedEdit->text();
}

roster::TRandomOptions TRandomizeDialog::Options() const {
    roster::TRandomOptions options;
    // The row is the mode's number, as in ShowOptions, so the form's rows must follow the order of
    // TRandomMode.
    options.mode = static_cast<roster::TRandomMode>(form_->ModeSelect->currentIndex());
    options.scope = form_->FighterScope->isChecked() ? roster::TRandomScope::Fighter
                    : form_->TeamScope->isChecked()  ? roster::TRandomScope::Team
                                                     : roster::TRandomScope::All;
    options.team = team_;
    options.member = member_;
    for (std::size_t stat = 0; stat < chosen_.size(); ++stat) {
        options.stats[stat] = chosen_[stat]->isChecked();
        // Bounds are read for unchosen stats too, so a range survives its stat being unticked and
        // ticked again.
        options.bounds[stat] = {lowest_[stat]->value(), highest_[stat]->value()};
    }
    options.tolerance = form_->ToleranceEdit->value();
    return options;
}

// Runs the randomizer again with the present seed and options instead of keeping the preview's
// result, so the caller gets what the widgets say at the time of the call. Refused options give
// nothing, and the reason is shown by ShowPreview.
std::optional<roster::TRandomized> TRandomizeDialog::Result() const {
    try {
        return roster::RandomizeStats(stats_, Seed().toStdString(), Options());
    } catch (const roster::ERandomizeError&) {
        return std::nullopt;
    }
}

// Each setter below may signal a change. Without showing_, OptionsChanged would read a half-filled
// form: going from bounds 0 to 5 to bounds 8 to 10, it would see 8 to 5 after the first setValue.
// Callers must refresh the preview themselves afterwards.
void TRandomizeDialog::ShowOptions(const roster::TRandomOptions& options) {
    showing_ = true;
    form_->ModeSelect->setCurrentIndex(static_cast<int>(options.mode));
    (options.scope == roster::TRandomScope::Fighter ? form_->FighterScope
     : options.scope == roster::TRandomScope::Team  ? form_->TeamScope
                                                    : form_->AllTeamsScope)
        ->setChecked(true);
    for (std::size_t stat = 0; stat < chosen_.size(); ++stat) {
        chosen_[stat]->setChecked(options.stats[stat]);
        lowest_[stat]->setValue(options.bounds[stat].minimum);
        highest_[stat]->setValue(options.bounds[stat].maximum);
    }
    form_->ToleranceEdit->setValue(options.tolerance);
    showing_ = false;
}

void TRandomizeDialog::OptionsChanged() {
    if (showing_) return;
    const roster::TRandomOptions options = Options();
    // The tolerance counts in Balance mode only. The bounds are likewise greyed out in Shuffle
    // mode, and for any stat not chosen.
    form_->ToleranceEdit->setEnabled(options.mode == roster::TRandomMode::Balance);
    for (std::size_t stat = 0; stat < chosen_.size(); ++stat) {
        lowest_[stat]->setEnabled(chosen_[stat]->isChecked() &&
                                  options.mode != roster::TRandomMode::Shuffle);
        highest_[stat]->setEnabled(chosen_[stat]->isChecked() &&
                                   options.mode != roster::TRandomMode::Shuffle);
    }
    form_->OptionsEdit->setText(QString::fromStdString(roster::RandomOptionsText(options)));
    ShowPreview();
}

// Takes the line as it is typed, on each keystroke. It does not call OptionsChanged, which would
// rewrite the text under the user's cursor.
void TRandomizeDialog::OptionsLineEdited() {
    try {
        roster::TRandomOptions options =
            roster::ParseRandomOptions(form_->OptionsEdit->text().toStdString());
        // A line names its own team and fighter; the dialog's are the window's.
        if (options.scope != roster::TRandomScope::All) {
            options.team = team_;
            options.member = member_;
        }
        ShowOptions(options);
        ShowPreview();
    } catch (const roster::ERandomizeError& error) {
        // The widgets still hold the last options that could be read. Ok is turned off so that
        // those cannot be accepted while the line says something else.
        form_->PreviewText->setPlainText(WithClosingFullStop(Translated(error.Message())));
        form_->Buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    }
}

// Rebuilds the list from the settings, in the order of the names, with each preset's line as its
// item's data. Row 0 is "(none)" and stands for no preset, which is why other methods test for an
// index above 0.
void TRandomizeDialog::ShowPresets(const QString& chosen) {
    listing_ = true;
    form_->PresetSelect->clear();
    form_->PresetSelect->addItem(tr("(none)"), QString());
    const QMap<QString, QString> presets = TRandomizePresets().All();
    for (auto preset = presets.cbegin(); preset != presets.cend(); ++preset) {
        form_->PresetSelect->addItem(preset.key(), preset.value());
    }
    // A name that is not found gives -1, which becomes row 0.
    form_->PresetSelect->setCurrentIndex(std::max(0, form_->PresetSelect->findText(chosen)));
    // Set by hand because the constructor calls this before the index signal is connected.
    form_->DeletePresetButton->setEnabled(form_->PresetSelect->currentIndex() > 0);
    listing_ = false;
}

void TRandomizeDialog::PresetChosen() {
    if (listing_ || form_->PresetSelect->currentIndex() <= 0) return;
    // As the line pasted, then written as the dialog's own (a team's scope
    // is the team shown); a preset that does not read says why.
    form_->OptionsEdit->setText(form_->PresetSelect->currentData().toString());
    OptionsLineEdited();
    // A line that did not read has left Ok off, and then stays in the field unchanged, beside the
    // message that explains it.
    if (form_->Buttons->button(QDialogButtonBox::Ok)->isEnabled()) {
        OptionsChanged();
    }
}

void TRandomizeDialog::SavePreset() {
    bool given = false;
    // The name of the selected preset is offered first, so saving over it takes only Enter. A name
    // already in use is replaced.
    const QString name = QInputDialog::getText(this, tr("Save As Preset"),
                                               tr("&Name of the preset:"), QLineEdit::Normal,
                                               form_->PresetSelect->currentIndex() > 0
                                                   ? form_->PresetSelect->currentText()
                                                   : QString(),
                                               &given)
                             .trimmed();
    // A cancelled dialog and a name of nothing but spaces both save nothing.
    if (!given || name.isEmpty()) return;
    TRandomizePresets().Save(name, form_->OptionsEdit->text());
    ShowPresets(name);
}

void TRandomizeDialog::DeletePreset() {
    if (form_->PresetSelect->currentIndex() <= 0) return;
    TRandomizePresets().Remove(form_->PresetSelect->currentText());
    ShowPresets();
}

// Runs the randomizer on the copied table and compares the result with it cell by cell. The text
// gives the number of changes and the team totals first, then an empty line and one line for each
// changed value. It also decides whether Ok is enabled, so it has to run after every change of
// seed or options.
void TRandomizeDialog::ShowPreview() {
    QStringList lines;
    std::optional<roster::TRandomized> result;
    try {
        result = roster::RandomizeStats(stats_, Seed().toStdString(), Options());
    } catch (const roster::ERandomizeError& error) {
        form_->PreviewText->setPlainText(WithClosingFullStop(Translated(error.Message())));
        form_->Buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
        // Leaving here means that result holds a value in everything below.
        return;
    }
    const roster::TRandomOptions options = Options();
    int changes = 0;
    for (int cell = 0; cell < roster::CellCount; ++cell) {
        const int before = stats_[static_cast<std::size_t>(cell)];
        const int after = result->stats[static_cast<std::size_t>(cell)];
        // Only differences are listed: a stat going from 12 to 15 gives a line ending "12 → 15",
        // and one drawn equal to its old value gives none.
        if (before == after) continue;
        ++changes;
        lines << tr("%1, %2: %3 → %4")
                     .arg(FighterName(roster::TeamOfCell(cell), roster::MemberOfCell(cell)),
                          StatName(roster::StatOfCell(cell)))
                     .arg(before)
                     .arg(after);
    }
    // Both totals use the same options, so they cover the same stats and can be compared.
    const auto totalsBefore = roster::ChosenTeamTotals(stats_, options);
    const auto totalsAfter = roster::ChosenTeamTotals(result->stats, options);
    QStringList totals;
    for (int team = 0; team < roster::TeamCount; ++team) {
        totals << tr("%1 %2 → %3")
                      .arg(TeamName(team))
                      .arg(totalsBefore[static_cast<std::size_t>(team)])
                      .arg(totalsAfter[static_cast<std::size_t>(team)]);
    }
    QStringList head{tr("Values that change: %1.").arg(changes),
                     tr("Team totals: %1.").arg(totals.join(tr(", ")))};
    // The gap is present only for some results. With a tolerance of 5, a gap of 3 gets the first
    // sentence; a gap of 9 gets the second, which says that the bounds allow nothing closer.
    if (result->teamGap) {
        head
            << (*result->teamGap <= options.tolerance
                    ? tr("The teams' totals lie within %1 of each other.").arg(*result->teamGap)
                    : tr("The bounds let the teams come no closer than %1.").arg(*result->teamGap));
    }
    form_->PreviewText->setPlainText((head + QStringList{QString()} + lines).join(u'\n'));
    // A result equal to the present records cannot be accepted, so it adds no step to the history.
    form_->Buttons->button(QDialogButtonBox::Ok)->setEnabled(changes > 0);
}

}  // namespace ui
