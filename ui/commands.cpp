// The window's three commands: Load Rom, picking a team, and Save Current;
// opening a ROM named on the command line or dropped on the window, which
// loads it as Load Rom does after its dialog; and the question that keeps
// unsaved teams from being dropped.
#include <QPushButton>

#include "ui/main.h"
#include "ui/open_dialog.h"
#include "ui/roster_path.h"
#include "ui/spin_edit.h"
#include "roster/stats_io.h"
#include "ui/team_select_box.h"
#include "ui/unsaved_question.h"

namespace {

const QString BeforeLoading = QStringLiteral("before loading another ROM");

}  // namespace

void TMainForm::LoadButtonClick(QObject*) {
    if (!SettleUnsavedTeams(BeforeLoading) || !OpenRom->Execute(this)) {
        return;
    }
    LoadChosenRom();
}

void TMainForm::OpenRomFile(const QString& path) {
    if (!SettleUnsavedTeams(BeforeLoading)) {
        return;
    }
    OpenRom->FileName = path;
    LoadChosenRom();
}

void TMainForm::LoadChosenRom() {
    // Until the file has been read whole, the window stays as it was: a file
    // that could not be read must never become the target of a save.
    roster::LoadStats(roster_, gui::RosterPath(OpenRom->FileName));
    saved_ = roster_.StatsTable;
    UpdateTitle();
    TeamSelect->setEnabled(true);
    SaveButton->setEnabled(true);
    for (int k = 1; k <= roster::CellsPerTeam; ++k) {
        StatsEdit(k)->setEnabled(true);
    }
    ShowTeam();
}

void TMainForm::TeamSelectSelect(QObject*) {
    ShowTeam();
}

void TMainForm::SaveButtonClick(QObject*) {
    SaveTeamRecords(TeamSelect->currentIndex());
}

void TMainForm::SaveTeamRecords(int team) {
    roster::SaveTeam(roster_, team);
    const auto begin = static_cast<std::ptrdiff_t>(team * roster::CellsPerTeam);
    std::copy_n(roster_.StatsTable.begin() + begin, roster::CellsPerTeam, saved_.begin() + begin);
    UpdateTitle();
}

bool TMainForm::SettleUnsavedTeams(const QString& before) {
    const std::vector<int> unsaved = UnsavedTeams();
    if (unsaved.empty()) {
        return true;
    }
    QStringList names;
    for (int team : unsaved) {
        names << QString::fromLatin1(roster::TeamNames[static_cast<std::size_t>(team)]);
    }
    switch (gui::AskAboutUnsaved(this, names, before)) {
    case gui::TUnsavedAnswer::Cancel: return false;
    case gui::TUnsavedAnswer::Discard: return true;
    case gui::TUnsavedAnswer::Save: break;
    }
    for (int team : unsaved) {
        SaveTeamRecords(team);
    }
    return true;
}

