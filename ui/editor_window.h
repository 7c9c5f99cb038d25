// The window as its features see it: the session they change, the parent of
// their dialogs, the team and fighter the form shows, and the menus their
// commands stand in. Features depend on this and on the session, never on
// the form itself.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace ui {

class TOpenDialog;
class TRomSession;
struct TMenuPlace;

class TEditorWindow {
public:
    virtual ~TEditorWindow() = default;

    virtual QWidget* Widget() = 0;
    virtual TRomSession& Session() = 0;
    // The team the form shows, and the fighter whose field has the focus
    // (the first where none has it).
    virtual int ShownTeam() const = 0;
    virtual int FocusedMember() const = 0;
    // The team in the form.
    virtual void ShowTeam(int team) = 0;
    // The fighter's team in the form, its first field focused.
    virtual void ShowFighter(int team, int member) = 0;
    // A feature's command (or a submenu's action) in its place in the
    // menus; with everyWindow, its keys work in the editor's other windows.
    virtual void PlaceCommand(QAction* action, const TMenuPlace& place, bool everyWindow = false) = 0;
    // The commands whose keys work in every window of the editor.
    virtual QList<QAction*> CommandsOfEveryWindow() const = 0;
    // Load Rom's dialog, the form's OpenRom.
    virtual TOpenDialog& RomDialog() = 0;
    // The folder of the portraits, ending in a separator.
    virtual QString ImageFolder() const = 0;
    // The open file's name, as messages name it.
    virtual QString RomDisplayName() const = 0;
    // Saves teams as Save Current does, asking where another program
    // changed them; false when nothing was saved for a reason the user gave.
    virtual bool SaveTeams(const std::vector<int>& teams) = 0;
    // Reads the open file anew, once the user agreed to drop unsaved teams.
    virtual void ReloadRom() = 0;
    // Loads path as Load Rom does once its dialog returned it, asking first
    // about unsaved teams.
    virtual void OpenRomFile(const QString& path) = 0;
    // The colours of the theme now in use, on the form and its marks.
    virtual void FollowPalette() = 0;
    // task once the window has been drawn for the first time, at once after
    // that: what need not delay the first frame (a settings file written).
    virtual void AfterFirstPaint(std::function<void()> task) = 0;
};

}  // namespace ui
