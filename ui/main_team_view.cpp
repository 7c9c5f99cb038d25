// TMainForm's methods that show one team in the stat fields and portraits,
// write every edit of a field into the document as a step of its history,
// and take steps back.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <algorithm>
#include <array>
#include <stdexcept>

#include "table/pasted_records.h"
#include "ui/adjust/adjust_stats_dialog.h"
#include "ui/error_display.h"
#include "ui/field_marks.h"
#include "ui/component_lookup.h"
#include "ui/compare/compare_feature.h"
#include "ui/form_window.h"
#include "ui/form_view.h"
#include "ui/main.h"
#include "ui/picture_image.h"
#include "ui/roster_names.h"
#include "ui/translated_message.h"
#include "ui/spin_edit.h"
#include "ui/spin_text.h"
#include "ui/team_select_box.h"


void TMainForm::ShowTeam() {
    {
        // Showing is no edit: a byte beyond its column's range is shown
        // clamped but stays in the table, so a save keeps what the file holds.
        const QScopedValueRollback settingFields(settingFields_, true);
        for (int k = 1; k <= roster::CellsPerTeam; ++k) {
            ui::TSpinEdit* field = StatsEdit(k);
            const int cell = TeamSelect->currentIndex() * roster::CellsPerTeam + (k - 1);
            field->SetValue(document_.Stats()[static_cast<std::size_t>(cell)]);
            ui::MarkField(field, cell, document_);
        }
    }
    ui::NameControls(*this, TeamSelect->currentIndex());
    for (int n = 1; n <= roster::MembersPerTeam; ++n) {
        const std::string_view teamDir = roster::TeamImageDirs[static_cast<std::size_t>(TeamSelect->currentIndex())];
        TeamMemberImg(n)->LoadFromFile(imageFolder_ +
                                       QString::fromLatin1(teamDir) +
                                       QStringLiteral("/0%1.bmp").arg(n));
    }
}

void TMainForm::FollowSession(ui::TSessionChanges what) {
    // A ROM open: the controls that work on it.
    if ((what & ui::TSessionChange::File) && document_.IsOpen()) {
        TeamSelect->setEnabled(true);
        SaveButton->setEnabled(true);
        for (int k = 1; k <= roster::CellsPerTeam; ++k) {
            StatsEdit(k)->setEnabled(true);
        }
    }
    if (what & (ui::TSessionChange::Records | ui::TSessionChange::File | ui::TSessionChange::Original)) {
        const QScopedValueRollback settingFields(settingFields_, true);
        for (int k = 1; k <= roster::CellsPerTeam; ++k) {
            ui::TSpinEdit* field = StatsEdit(k);
            const int cell = TeamSelect->currentIndex() * roster::CellsPerTeam + (k - 1);
            const std::uint8_t stored = document_.Stats()[static_cast<std::size_t>(cell)];
            // A field already showing the value keeps its text as typed.
            if (field->Text().isEmpty() || ui::ClampedToField(field->Value(), field) != ui::ClampedToField(stored, field)) {
                field->SetValue(stored);
            }
            ui::MarkField(field, cell, document_);
        }
    }
    ui::MarkTeams(TeamSelect, document_);
    if (!document_.IsOpen()) {
        setWindowTitle(ui::ApplicationTitle);
        return;
    }
    // The desktop's usual form; Qt shows "[*]" as a mark while modified.
    setWindowTitle(tr("%1[*] \u2014 %2").arg(window_->RomDisplayName(), ui::ApplicationTitle));
    setWindowModified(!document_.UnsavedTeams().empty());
}

void TMainForm::StatsEdit1Change(QObject* sender) {
    auto* field = qobject_cast<ui::TSpinEdit*>(sender);
    if (field == nullptr) {
        throw std::invalid_argument("Invalid class typecast");
    }
    if (settingFields_) {
        return;
    }
    const int cell = ui::CellOfField(field, TeamSelect->currentIndex());
    if (field->Text().isEmpty()) {
        return;
    }
    // The core's rule for a field, which names the step too ("HP of Wrestler 1").
    session_->Modify(ui::TSessionChange::Records | ui::TSessionChange::History,
                     [&](roster::TRomDocument& document) { document.TypeIntoField(cell, field->Value()); });
}

void TMainForm::StatsEdit1Exit(QObject* sender) {
    session_->Modify(ui::TSessionChange::History, [](roster::TRomDocument& document) { document.CloseStep(); });
    auto* field = qobject_cast<ui::TSpinEdit*>(sender);
    if (field == nullptr || ui::ParseSpinInteger(field->Text())) {
        return;
    }
    // Empty or no integer: show the value a save would write, without
    // making that an edit of a byte the file holds beyond the range.
    const QScopedValueRollback settingFields(settingFields_, true);
    field->SetValue(document_.Stats()[static_cast<std::size_t>(ui::CellOfField(field, TeamSelect->currentIndex()))]);
}


