// The form's own handlers: Load Rom, picking a team and Save Current, and
// opening a ROM named on the command line or dropped on the window, which
// loads it as Load Rom does after its dialog. The files feature does the
// loading, saving and asking.

#include "ui/files/files_feature.h"
#include "ui/main.h"
#include "ui/open_dialog.h"
#include "ui/team_select_box.h"
#include "ui/questions/unsaved_question.h"

void TMainForm::LoadButtonClick(QObject*) {
    if (!files_->SettleUnsavedTeams(ui::TUnsavedMoment::Loading) || !OpenRom->Execute(this)) {
        return;
    }
    files_->LoadRom(OpenRom->FileName);
}

void TMainForm::OpenRomFile(const QString& path) {
    if (!files_->SettleUnsavedTeams(ui::TUnsavedMoment::Loading)) {
        return;
    }
    files_->LoadRom(path);
}

void TMainForm::TeamSelectSelect(QObject*) {
    ShowTeam();
}

void TMainForm::SaveButtonClick(QObject*) {
    files_->SaveTeams({TeamSelect->currentIndex()});
}
