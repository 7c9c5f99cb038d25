/*
 * Links places on the form with places in the records, and shows there how the two differ.
 * Controls are found by a name ending in a number counted from 1, while teams, members, stats and
 * cells count from 0. CellOfField gives the cell that MarkField then looks up in both the current
 * and the original records. Nothing is remembered between calls.
 */
#include "ui/form_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QObject>
#include <algorithm>
#include <stdexcept>

#include "roster/rom_layout.h"
#include "roster/stat_differences.h"
#include "ui/component_lookup.h"
#include "ui/field_marks.h"
#include "ui/picture_image.h"
#include "ui/roster_names.h"
#include "ui/spin_edit.h"
#include "ui/spin_text.h"
#include "ui/team_select_box.h"

namespace ui {
namespace {

template <typename T>
T* Found(QObject* component) {
    T* found = qobject_cast<T*>(component);
    // qobject_cast gives null for a null pointer as well as for another class, so both throw here
    // and callers can use the result unchecked.
    if (found == nullptr) {
        throw std::logic_error("Invalid class typecast");
    }
    return found;
}

// The form's own texts, in its translation context (each marked where it
// is used, for lupdate).
QString FormText(const char* text) {
    return QCoreApplication::translate("TMainForm", text);
}

}  // namespace

TSpinEdit* StatsEditOf(const QObject& form, int k) {
    return Found<TSpinEdit>(FindComponent(&form, QStringLiteral("StatsEdit%1").arg(k)));
}

TImage* TeamMemberImgOf(const QObject& form, int n) {
    return Found<TImage>(FindComponent(&form, QStringLiteral("TeamMemberImg%1").arg(n)));
}

int CellOfField(const TSpinEdit* field, int team) {
    const int position = TabPosition(field);
    bool isNumber = false;
    // The tooltip is read as data: it must stay a plain integer, and an empty one throws too.
    const int row = field->toolTip().toInt(&isNumber);
    if (!isNumber) {
        throw std::invalid_argument("'" + field->toolTip().toStdString() + "' is not a valid integer value");
    }
    // Position 11 with row 1 gives column 3. The difference is cut to a signed byte, so -1 stays
    // -1.
    const int column = static_cast<std::int8_t>(static_cast<std::uint8_t>(position - 8 * row));
    const int cell = team * roster::CellsPerTeam + row * roster::StatsPerFighter + column;
    if (cell < 0 || cell >= roster::CellCount) {
        throw std::out_of_range("Range check error");
    }
    return cell;
}

// The wide parameter lets a number be clamped before it is narrowed: with limits of 0 to 255, 300
// becomes 255, where the cast alone would give 44.
std::uint8_t ClampedToField(std::int64_t value, const TSpinEdit* field) {
    return static_cast<std::uint8_t>(ClampSpinValue(value, field->MinValue(), field->MaxValue()));
}

void MarkField(TSpinEdit* field, int cell, const roster::TRomDocument& document) {
    const std::uint8_t stored = document.Stats()[static_cast<std::size_t>(cell)];
    const std::uint8_t original = document.Original()[static_cast<std::size_t>(cell)];
    // With a maximum of 15, a stored 20 clamps to 15 and the note names 20. Both notes are set on
    // every call, so none lingers from the team shown before.
    field->SetKeptNote(ClampedToField(stored, field) == stored ? QString() : KeptNote(stored));
    field->SetOriginalNote(stored == original ? QString() : OriginalNote(original));
}

void MarkTeams(TTeamSelectBox* teams, const roster::TRomDocument& document) {
    // The team number is also the item's index, so the list must hold the teams in record order.
    for (int team = 0; team < roster::TeamCount; ++team) {
        const bool differs = document.IsOpen() && roster::TeamDiffers(document.Stats(), document.Original(), team);
        const QString note = differs ? FormText(QT_TRANSLATE_NOOP("TMainForm", "differs from the original")) : QString();
        teams->setItemIcon(team, ChangedTeamIcon(teams->palette(), differs));
        // An invalid QVariant leaves the role without data, where a QString would store an empty
        // text.
        teams->setItemData(team, note.isEmpty() ? QVariant() : QVariant(note), Qt::ToolTipRole);
        teams->setItemData(team, note.isEmpty() ? QVariant() : QVariant(note), Qt::AccessibleDescriptionRole);
    }
}

void NameControls(const QObject& form, int team) {
    const QString name = TeamName(team);
    for (int member = 0; member < roster::MembersPerTeam; ++member) {
        TeamMemberImgOf(form, member + 1)
            ->setAccessibleName(FormText(QT_TRANSLATE_NOOP("TMainForm", "%1, member %2, portrait")).arg(name).arg(member + 1));
        for (int stat = 0; stat < roster::StatsPerFighter; ++stat) {
            // Member 1, stat 2 is StatsEdit11: 1 * 8 + 2 + 1.
            StatsEditOf(form, member * roster::StatsPerFighter + stat + 1)
                ->setAccessibleName(FormText(QT_TRANSLATE_NOOP("TMainForm", "%1, member %2, %3")).arg(name).arg(member + 1).arg(StatName(stat)));
        }
    }
}

QString DefaultImageFolder() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString beside = programFolder + QStringLiteral("/img/");
    if (QDir(beside).exists()) {
        return beside;
    }
    // Returned without a check that it exists.
    return programFolder + QStringLiteral("/../share/zembrit-editor/img/");
}

}  // namespace ui
