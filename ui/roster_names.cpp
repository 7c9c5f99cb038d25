/*
 * Looks names up in the roster's tables and translates them at each call, so a name follows the
 * translation installed at that moment. The names of fighters and cells are composed from those of
 * teams and stats, with members counted from 0 in the code and from 1 in the text.
 */
#include "ui/roster_names.h"

#include <QCoreApplication>
#include <array>

#include "roster/rom_layout.h"

namespace ui {
namespace {

// The stats' field names, as messages of the libraries below name a stat.
[[maybe_unused]] constexpr std::array<const char*, roster::StatsPerFighter> StatFieldTexts{
    QT_TRANSLATE_NOOP("StatFields", "HP"),      QT_TRANSLATE_NOOP("StatFields", "Punch"),
    QT_TRANSLATE_NOOP("StatFields", "Kick"),    QT_TRANSLATE_NOOP("StatFields", "Throw"),
    QT_TRANSLATE_NOOP("StatFields", "Defense"), QT_TRANSLATE_NOOP("StatFields", "Speed"),
    QT_TRANSLATE_NOOP("StatFields", "BirthMonth"), QT_TRANSLATE_NOOP("StatFields", "BirthDay")};

}  // namespace

// team must be a valid index of roster::TeamNames.
QString TeamName(int team) {
    const text::TPattern& name = roster::TeamNames[static_cast<std::size_t>(team)];
    return QCoreApplication::translate(name.context, name.source);
}

QString StatName(int stat) {
    const text::TPattern& name = roster::StatColumns[static_cast<std::size_t>(stat)].name;
    return QCoreApplication::translate(name.context, name.source);
}

QString FighterName(int team, int member) {
    return QCoreApplication::translate("Teams", "%1 %2").arg(TeamName(team)).arg(member + 1);
}

// The first arg call fills %1 and %2, the second the lowest place left, %3; a translation may
// reorder them.
QString CellName(int cell) {
    return QCoreApplication::translate("TMainForm", "%1 of %2 %3")
        .arg(StatName(roster::StatOfCell(cell)), TeamName(roster::TeamOfCell(cell)))
        .arg(roster::MemberOfCell(cell) + 1);
}

}  // namespace ui
