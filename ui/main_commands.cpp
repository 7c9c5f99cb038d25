// TMainForm's own handlers and commands: Load Rom, picking a team and Save
// Current, and opening a ROM named on the command line or dropped on the
// window, which loads it as Load Rom does after its dialog. The files
// feature does the loading, saving and asking.

#include <QKeySequence>
#include <QPushButton>

#include "ui/about_box.h"
#include "ui/feature_command.h"
#include "ui/files/files_feature.h"
#include "ui/form_window.h"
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

void TMainForm::AddFormCommands() {
    using ui::TMenu;
    const auto always = [] { return true; };
    ui::AddCommand(*window_, this,
                   {"LoadRomAction", ZEMBRIT_TEXT("TMainForm", "&Load Rom…"), {QKeySequence(Qt::CTRL | Qt::Key_O)},
                    {TMenu::File, 100}, [this] { LoadButton->click(); }, always});
    ui::AddCommand(*window_, this,
                   {"SaveCurrentAction", ZEMBRIT_TEXT("TMainForm", "&Save Current"), {QKeySequence(Qt::CTRL | Qt::Key_S)},
                    {TMenu::File, 120}, [this] { SaveButton->click(); }, {}, true});
    ui::AddCommand(*window_, this,
                   {"ExitAction", ZEMBRIT_TEXT("TMainForm", "E&xit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, {TMenu::File, 500},
                    [this] { close(); }, always, false, QAction::QuitRole});
    ui::AddCommand(*window_, this,
                   {"AboutAction", ZEMBRIT_TEXT("TMainForm", "&About Zembrit Editor"), {}, {TMenu::Help, 100},
                    [this] { ui::ShowAbout(this); }, always, false, QAction::AboutRole});
}
