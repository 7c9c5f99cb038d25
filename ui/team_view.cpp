// Showing one team in the stat fields and portraits, writing every edit of a
// field into the document as a step of its history, and taking steps back.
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
#include "ui/main.h"
#include "ui/picture_image.h"
#include "ui/roster_names.h"
#include "ui/translated_message.h"
#include "ui/spin_edit.h"
#include "ui/spin_text.h"
#include "ui/team_select_box.h"

namespace {

// The field's limits must differ and lie within 0 to 255: equal limits clamp nothing, and the cast
// to a byte would then wrap a larger value.
std::uint8_t ClampedToField(std::int64_t value, const ui::TSpinEdit* field) {
    return static_cast<std::uint8_t>(
        ui::ClampSpinValue(value, field->MinValue(), field->MaxValue()));
}

}  // namespace

// Brings all that depends on the chosen team in line with the document. The fields hold their own
// text and do not follow the table, so whoever changes the table other than through a field calls
// this afterwards.
void TMainForm::ShowTeam() {
    {
        // Showing is no edit: a byte beyond its column's range is shown
        // clamped but stays in the table, so a save keeps what the file holds.
        const QScopedValueRollback settingFields(settingFields_, true);
        for (int k = 1; k <= roster::CellsPerTeam; ++k) {
            ui::TSpinEdit* field = StatsEdit(k);
            const int cell = TeamSelect->currentIndex() * roster::CellsPerTeam + (k - 1);
            // SetValue() raises Changed() at once when the text changes. With settingFields_ set,
            // StatsEdit1Change returns early; otherwise a clamped value would be written over the
            // byte it stands for.
            field->SetValue(document_.Stats()[static_cast<std::size_t>(cell)]);
            // Needed even when the number stays the same, since the marks belong to the cell: two
            // teams may share a value but differ in what the original holds.
            MarkField(field, cell);
        }
    }
    UpdateTitle();
    NameControls();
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
            if (field->Text().isEmpty() || ClampedToField(field->Value(), field) != ClampedToField(stored, field)) {
                field->SetValue(stored);
            }
            MarkField(field, cell);
        }
    }
    UpdateTitle();
}

// The names contain the team, so they must be renewed whenever another team is shown. Fields are
// numbered from 1, row by row: member 1, stat 2 is field 11.
void TMainForm::NameControls() {
    const QString team = ui::TeamName(TeamSelect->currentIndex());
    for (int member = 0; member < roster::MembersPerTeam; ++member) {
        TeamMemberImg(member + 1)->setAccessibleName(tr("%1, member %2, portrait").arg(team).arg(member + 1));
        for (int stat = 0; stat < roster::StatsPerFighter; ++stat) {
            StatsEdit(member * roster::StatsPerFighter + stat + 1)
                ->setAccessibleName(tr("%1, member %2, %3").arg(team).arg(member + 1).arg(ui::StatName(stat)));
        }
    }
}

// The cell a field stands for, from its tab position (column) and its hint (row).
int TMainForm::CellOfField(const ui::TSpinEdit* field) const {
    const int position = ui::TabPosition(field);
    bool isNumber = false;
    // The hint is data here: the toolTip property must hold the bare row number, so a field's
    // notes cannot be stored in it.
    const int row = field->toolTip().toInt(&isNumber);
    if (!isNumber) {
        throw std::invalid_argument("'" + field->toolTip().toStdString() +
                                    "' is not a valid integer value");
    }
    // Position 10 with hint "1" gives column 2, and in the first team cell 1 * 8 + 2 = 10.
    const int column = static_cast<std::int8_t>(static_cast<std::uint8_t>(position - 8 * row));
    const int cell = TeamSelect->currentIndex() * roster::CellsPerTeam +
                     row * roster::StatsPerFighter + column;
    // Without a selected team the current index is -1, which makes the cell of a team's field
    // negative and ends here.
    if (cell < 0 || cell >= roster::CellCount) {
        throw std::out_of_range("Range check error");
    }
    return cell;
}

// Both notes come from the stored byte, not from the field's text. A stored 200 in a field limited
// to 100 is shown as 100 and gets the kept note; whether it also differs from the original is
// judged separately.
void TMainForm::MarkField(ui::TSpinEdit* field, int cell) {
    const std::uint8_t stored = document_.Stats()[static_cast<std::size_t>(cell)];
    const std::uint8_t original = document_.Original()[static_cast<std::size_t>(cell)];
    field->SetKeptNote(ClampedToField(stored, field) == stored ? QString() : ui::KeptNote(stored));
    field->SetOriginalNote(stored == original ? QString() : ui::OriginalNote(original));
}

void TMainForm::MarkTeams() {
    for (int team = 0; team < roster::TeamCount; ++team) {
        // Compares bytes rather than looking at the history, so a team edited back to its original
        // values by hand loses its mark. With no document open, no team is marked.
        const bool differs = document_.IsOpen() && !std::ranges::equal(roster::TeamBytes(document_.Stats(), team),
                                                                      roster::TeamBytes(document_.Original(), team));
        const QString note = differs ? tr("differs from the original") : QString();
        TeamSelect->setItemIcon(team, ui::ChangedTeamIcon(TeamSelect->palette(), differs));
        TeamSelect->setItemData(team, note.isEmpty() ? QVariant() : QVariant(note), Qt::ToolTipRole);
        TeamSelect->setItemData(team, note.isEmpty() ? QVariant() : QVariant(note), Qt::AccessibleDescriptionRole);
    }
}

void TMainForm::StatsEdit1Change(QObject* sender) {
    auto* field = qobject_cast<ui::TSpinEdit*>(sender);
    if (field == nullptr) {
        throw std::invalid_argument("Invalid class typecast");
    }
    if (settingFields_) {
        return;
    }
    const int cell = CellOfField(field);
    if (field->Text().isEmpty()) {
        return;
    }
    // Stored clamped, never wrapped: "300" in HP is 255, not 44.
    roster::TStatsTable after = document_.Stats();
    after[static_cast<std::size_t>(cell)] = ClampedToField(field->Value(), field);
    // Every keystroke or step changes the value; all of them while the field
    // keeps the focus are one step ("HP of Wrestler 1").
    session_->Modify(ui::TSessionChange::Records | ui::TSessionChange::History, [&](roster::TRomDocument& document) {
        document.Change(ui::CellName(cell).toStdString(), after, "cell " + std::to_string(cell));
    });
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
    field->SetValue(document_.Stats()[static_cast<std::size_t>(CellOfField(field))]);
}

int TMainForm::FocusedMember() const {
    // The focus may be in the text box inside a field, so the search climbs through the parents. A
    // field in another window, such as a dialog, does not count, and without a focused field the
    // first fighter is meant.
    for (QWidget* widget = QApplication::focusWidget(); widget != nullptr; widget = widget->parentWidget()) {
        if (auto* field = qobject_cast<ui::TSpinEdit*>(widget); field != nullptr && isAncestorOf(field)) {
            return CellOfField(field) % roster::CellsPerTeam / roster::StatsPerFighter;
        }
    }
    return 0;
}

void TMainForm::FieldContextMenuOpening(ui::TSpinEdit* field, QMenu* menu) {
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().front();
    menu->insertActions(first, {window_->FormAction(QStringLiteral("UndoAction")), window_->FormAction(QStringLiteral("RedoAction"))});
    menu->insertSeparator(first);
    menu->addSeparator();
    compare_->AddRevertItems(menu, CellOfField(field));
}

