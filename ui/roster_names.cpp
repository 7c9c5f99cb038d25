/*
 * Turns team, member, stat and cell indexes into names in the window's language. The tables hold
 * the English source texts, and each call translates afresh, so no translated text is kept here.
 * Fighter and cell names are put together from the team and stat names, counting members from 0
 * inside and from 1 in the text.
 */
#include "ui/roster_names.h"

#include <QCoreApplication>
#include <array>

#include "roster/rom_layout.h"

namespace ui {
namespace {

// The same as roster::TeamNames, here for the translation tools to find.
constexpr std::array<const char*, roster::TeamCount> TeamTexts{
    QT_TRANSLATE_NOOP("Teams", "Wrestler"), QT_TRANSLATE_NOOP("Teams", "Street Fighter"),
    QT_TRANSLATE_NOOP("Teams", "Kung Fu Fighter"), QT_TRANSLATE_NOOP("Teams", "Judo Fighter")};

// Indexed by the stat's column within a fighter's record, so the order here must stay that of the
// columns.
constexpr std::array<const char*, roster::StatsPerFighter> StatTexts{
    QT_TRANSLATE_NOOP("Stats", "HP"),      QT_TRANSLATE_NOOP("Stats", "Punch"),
    QT_TRANSLATE_NOOP("Stats", "Kick"),    QT_TRANSLATE_NOOP("Stats", "Throw"),
    QT_TRANSLATE_NOOP("Stats", "Defense"), QT_TRANSLATE_NOOP("Stats", "Speed"),
    QT_TRANSLATE_NOOP("Stats", "Birth month"), QT_TRANSLATE_NOOP("Stats", "Birth day")};

// The stats' field names, as messages of the libraries below name a stat.
[[maybe_unused]] constexpr std::array<const char*, roster::StatsPerFighter> StatFieldTexts{
    QT_TRANSLATE_NOOP("StatFields", "HP"),      QT_TRANSLATE_NOOP("StatFields", "Punch"),
    QT_TRANSLATE_NOOP("StatFields", "Kick"),    QT_TRANSLATE_NOOP("StatFields", "Throw"),
    QT_TRANSLATE_NOOP("StatFields", "Defense"), QT_TRANSLATE_NOOP("StatFields", "Speed"),
    QT_TRANSLATE_NOOP("StatFields", "BirthMonth"), QT_TRANSLATE_NOOP("StatFields", "BirthDay")};

}  // namespace

QString TeamName(int team) {
    return QCoreApplication::translate("Teams", TeamTexts[static_cast<std::size_t>(team)]);
}

QString StatName(int stat) {
    return QCoreApplication::translate("Stats", StatTexts[static_cast<std::size_t>(stat)]);
}

QString FighterName(int team, int member) {
    return QCoreApplication::translate("Teams", "%1 %2").arg(TeamName(team)).arg(member + 1);
}

// With eight stats to a fighter, cell 9 is row 1, column 1: "Punch of Wrestler 2". The pattern is
// translated too, so a language may order the parts its own way.
QString CellName(int cell) {
    return QCoreApplication::translate("TMainForm", "%1 of %2 %3")
        .arg(StatName(roster::StatOfCell(cell)), TeamName(roster::TeamOfCell(cell)))
        .arg(roster::MemberOfCell(cell) + 1);
}

}  // namespace ui
