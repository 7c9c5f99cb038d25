// The editor's one window: the 4 × 8 grid of stat fields with a portrait per
// member, the team list, the Load and Save buttons, and a menu bar above
// them with those commands and the ones for tables, patches and About.
//
// The layout lives in main.ui, every menu command included. The window is a
// view of the session (ui::TRomSession), the document of the open ROM
// (roster::TRomDocument), which holds the records as edited and as the file
// holds them, which teams are unsaved, and the history that Edit > Undo and
// Redo walk; it follows every change of it in one place. Each feature (files,
// edit, tables, compare, patches, play, preferences, the overview) lives in
// its folder under ui/ and owns its commands, dialogs and handlers; it sees
// the window through ui::TEditorWindow, never this class. A field shows its cell
// clamped to its column, but only a change the user makes is written back: a
// byte the file holds beyond its column's range stays in the document, and
// so in the file, until the user edits that very field. No edit is dropped
// (at close or at a new load) without asking, and no save overwrites records
// another program has changed meanwhile without asking. The shown team is
// never stored; every handler reads it from TeamSelect when it needs it.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringView>
#include <memory>

#include "roster/rom_document.h"
#include "ui/form_view.h"
#include "ui/session/rom_session.h"

class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;

namespace Ui {
class TMainForm;
}

namespace ui {
class TCompareFeature;
class TEditFeature;
class TFilesFeature;
class TFormWindow;
class TImage;
class TOpenDialog;
class TSaveDialog;
class TSpinEdit;
class TTeamSelectBox;
}  // namespace ui

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // Portraits are read from imageFolder, which ends in a separator; by
    // default the folder "img" beside the program's executable or, where
    // there is none (an installed program), share/zembrit-editor/img beside
    // the executable's folder.
    explicit TMainForm(const QString& imageFolder = ui::DefaultImageFolder(), QWidget* parent = nullptr);
    ~TMainForm() override;

    QGroupBox* StatsGroupBox;
    QGroupBox* ActionsGroupBox;
    ui::TTeamSelectBox* TeamSelect;
    QPushButton* LoadButton;
    QPushButton* SaveButton;
    ui::TOpenDialog* OpenRom;
    // The form below the menu bar, 449 × 273.
    QWidget* ClientArea;
    QMenuBar* MainMenu;

    QObject* FindComponent(QStringView name) const;

    const roster::TRomDocument& Document() const { return document_; }

    void LoadButtonClick(QObject* sender);
    void TeamSelectSelect(QObject* sender);
    void SaveButtonClick(QObject* sender);
    void StatsEdit1Change(QObject* sender);
    void StatsEdit1Exit(QObject* sender);
    void ShowTeam();

    // Loads path as "Load Rom" does once its dialog returned it, asking
    // first about unsaved teams. Throws the load's error.
    void OpenRomFile(const QString& path);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The families of controls, found by name: "StatsEdit1".."StatsEdit32"
    // and "TeamMemberImg1".."TeamMemberImg4".
    ui::TSpinEdit* StatsEdit(int k) const;
    ui::TImage* TeamMemberImg(int n) const;

    // The form after a change of the session: each field whose value the
    // change touched (never one the user is typing into, which already
    // shows it), every mark, and the title, which names the file and is
    // marked while any team is unsaved.
    void FollowSession(ui::TSessionChanges what);
    // Load Rom and Save Current in the menu, with the keys they always had,
    // and Exit and About.
    void AddFormCommands();

    friend class ui::TFormWindow;

    std::unique_ptr<Ui::TMainForm> form_;
    // The open ROM; the window changes it only through session_->Modify and
    // follows every change in FollowSession.
    ui::TRomSession* session_ = new ui::TRomSession(this);
    const roster::TRomDocument& document_ = session_->Document();
    QString imageFolder_;
    // True while the program itself sets the fields' values, which is no edit.
    bool settingFields_ = false;
    bool iconSet_ = false;
    // What the features see of the form; they live as the form's children.
    std::unique_ptr<ui::TFormWindow> window_;
    ui::TCompareFeature* compare_ = nullptr;
    ui::TEditFeature* edit_ = nullptr;
    ui::TFilesFeature* files_ = nullptr;
};
