// The window's commands on the ROM: Load Rom, picking a team, Save Current
// and Save All Teams; opening a ROM named on the command line or dropped on
// the window, which loads it as Load Rom does after its dialog; and the
// questions that keep unsaved teams from being dropped, another program's
// changes from being overwritten, and another game's ROM from being edited,
// unasked.
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <algorithm>

#include "ui/accepted_rom.h"
#include "ui/questions/backup_question.h"
#include "ui/compare/compare_feature.h"
#include "ui/main.h"
#include "ui/open_dialog.h"
#include "ui/roster_path.h"
#include "ui/spin_edit.h"
#include "ui/team_select_box.h"
#include "ui/questions/outside_change_question.h"
#include "ui/recent/recent_roms.h"
#include "ui/questions/rom_check_question.h"
#include "ui/translated_message.h"
#include "ui/questions/unsaved_question.h"
#include "roster/rom_check.h"
#include "roster/rom_judgement.h"

void TMainForm::LoadButtonClick(QObject*) {
    if (!SettleUnsavedTeams(ui::TUnsavedMoment::Loading) || !OpenRom->Execute(this)) {
        return;
    }
    LoadChosenRom();
}

void TMainForm::OpenRomFile(const QString& path) {
    if (!SettleUnsavedTeams(ui::TUnsavedMoment::Loading)) {
        return;
    }
    OpenRom->FileName = path;
    LoadChosenRom();
}

void TMainForm::LoadChosenRom() {
    // Every save reopens the file by name; a relative one would follow the
    // current folder, which a file dialog may change.
    const QFileInfo chosen(OpenRom->FileName);
    LoadRom(ui::RosterPath(chosen.isRelative() ? chosen.absoluteFilePath() : OpenRom->FileName));
}

void TMainForm::LoadRom(const std::string& rosterPath) {
    // Until the file has been read whole, and the user has agreed to edit a
    // file that does not look like this game's, the window stays as it was: a
    // file that could not be read must never become the target of a save.
    const std::optional<roster::TRomContents> contents = ui::AcceptedRom(this, rosterPath);
    if (!contents) {
        return;
    }
    session_->Modify(ui::AnyChange, [&](roster::TRomDocument& document) { document.Open(rosterPath, *contents); });
    compare_->UseRememberedOriginal();
    ui::TRecentRoms().Add(ui::QtPath(rosterPath));
    UpdateRecentMenu();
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
    SaveTeams({TeamSelect->currentIndex()});
}

void TMainForm::SaveAllTeamsClick() {
    if (const std::vector<int> unsaved = UnsavedTeams(); !unsaved.empty()) {
        SaveTeams(unsaved);
    }
}

std::optional<roster::TSaveResult> TMainForm::SaveOrGoWithoutBackup(const std::vector<int>& teams, bool overwrite) {
    try {
        return session_->Modify(ui::TSessionChange::File | ui::TSessionChange::Records, [&](roster::TRomDocument& document) { return document.Save(teams, overwrite); });
    } catch (const roster::EBackupError& error) {
        if (!ui::AskToSaveWithoutBackup(this, ui::ErrorText(error))) {
            return std::nullopt;
        }
    }
    session_->Modify({}, [](roster::TRomDocument& document) { document.ForgoBackup(); });
    return session_->Modify(ui::TSessionChange::File | ui::TSessionChange::Records, [&](roster::TRomDocument& document) { return document.Save(teams, overwrite); });
}

bool TMainForm::SaveTeams(const std::vector<int>& teams) {
    const std::optional<roster::TSaveResult> result = SaveOrGoWithoutBackup(teams, false);
    if (!result) {
        return false;
    }
    if (!result->Saved()) {
        switch (ui::AskAboutOutsideChange(this, RomDisplayName(), ui::TeamNames(result->changedOutside))) {
        case ui::TOutsideChangeAnswer::Overwrite: return SaveOrGoWithoutBackup(teams, true).has_value();
        case ui::TOutsideChangeAnswer::Reload:
            // Whatever led here (a close, a load) goes on once nothing is unsaved.
            ReloadRom();
            return UnsavedTeams().empty();
        case ui::TOutsideChangeAnswer::Cancel: return false;
        }
    }
    return true;
}

void TMainForm::ReloadRom() {
    const QStringList unsaved = ui::TeamNames(UnsavedTeams());
    if (!unsaved.isEmpty() && !ui::AskToDiscardForReload(this, unsaved)) {
        return;
    }
    LoadRom(document_.Path());
}

bool TMainForm::SettleUnsavedTeams(ui::TUnsavedMoment moment) {
    const std::vector<int> unsaved = UnsavedTeams();
    if (unsaved.empty()) {
        return true;
    }
    switch (ui::AskAboutUnsaved(this, ui::TeamNames(unsaved), moment)) {
    case ui::TUnsavedAnswer::Cancel: return false;
    case ui::TUnsavedAnswer::Discard: return true;
    case ui::TUnsavedAnswer::Save: break;
    }
    return SaveTeams(unsaved);
}

