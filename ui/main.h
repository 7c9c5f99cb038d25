// The editor's one window: the 4 × 8 grid of stat fields with a portrait per
// member, the team list, and the Load and Save buttons.
//
// The layout lives in main.ui. The window owns the roster it edits: the table
// always holds the records of RomFileName (or zeros before the first load),
// plus the user's edits. The shown team is never stored; every handler reads
// it from TeamSelect when it needs it.
#pragma once

#include <QString>
#include <QStringView>
#include <QWidget>
#include <memory>

#include "roster.h"

class QGroupBox;
class QPushButton;

namespace Ui {
class TMainForm;
}

namespace gui {
class TImage;
class TOpenDialog;
class TSpinEdit;
class TTeamSelectBox;
}  // namespace gui

class TMainForm : public QWidget {
    Q_OBJECT

public:
    // Portraits are read from imageFolder, which ends in a separator; by
    // default the folder "img" beside the program's executable.
    explicit TMainForm(const QString& imageFolder = DefaultImageFolder(), QWidget* parent = nullptr);
    ~TMainForm() override;

    static QString DefaultImageFolder();

    QGroupBox* StatsGroupBox;
    QGroupBox* ActionsGroupBox;
    gui::TTeamSelectBox* TeamSelect;
    QPushButton* LoadButton;
    QPushButton* SaveButton;
    gui::TOpenDialog* OpenRom;

    QObject* FindComponent(QStringView name) const;

    roster::TRoster& Roster() { return roster_; }

    void LoadButtonClick(QObject* sender);
    void TeamSelectSelect(QObject* sender);
    void SaveButtonClick(QObject* sender);
    void StatsEdit1Change(QObject* sender);
    void StatsEdit1Exit(QObject* sender);

    void ShowTeam();

private:
    // The families of controls, found by name: "StatsEdit1".."StatsEdit32"
    // and "TeamMemberImg1".."TeamMemberImg4".
    gui::TSpinEdit* StatsEdit(int k) const;
    gui::TImage* TeamMemberImg(int n) const;
    int CellOfField(const gui::TSpinEdit* field) const;

    std::unique_ptr<Ui::TMainForm> form_;
    roster::TRoster roster_;
    QString imageFolder_;
};
