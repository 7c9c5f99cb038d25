// The window's three commands: Load Rom, picking a team, and Save Current.
#include <QFile>
#include <QPushButton>

#include "main.h"
#include "open_dialog.h"
#include "spin_edit.h"
#include "stats_io.h"
#include "team_select_box.h"

void TMainForm::LoadButtonClick(QObject*) {
    if (!OpenRom->Execute(this)) {
        return;
    }
    // Until the file has been read whole, the window stays as it was: a file
    // that could not be read must never become the target of a save.
    roster::LoadStats(roster_, QFile::encodeName(OpenRom->FileName).toStdString());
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
    roster::SaveTeam(roster_, TeamSelect->currentIndex());
}
