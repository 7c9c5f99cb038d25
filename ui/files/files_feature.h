// The open ROM's file: Load Rom's second half, Save Current, Save All Teams
// and Save As, the recent ROMs, and the questions that keep unsaved teams
// from being dropped, another program's changes from being overwritten and
// another game's ROM from being edited, unasked.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "roster/rom_document.h"
#include "ui/questions/unsaved_question.h"

class QMenu;

namespace ui {

class TCompareFeature;
class TEditorWindow;
class TSaveDialog;

class TFilesFeature : public QObject {
    Q_OBJECT

public:
    TFilesFeature(TEditorWindow& window, TCompareFeature& compare, QObject* parent);

    // Reads the ROM at path (as a dialog or a drop gives it) and shows it; a
    // failure changes nothing.
    void LoadRom(const QString& path);
    // Asks what to do with unsaved teams before closing or loading; saves
    // them when told to. False when the user cancels. A failing save
    // throws, with the teams not yet saved still unsaved.
    bool SettleUnsavedTeams(TUnsavedMoment moment);
    // Saves teams, first reading their records back: where another program
    // has changed them since they were last read or written here, the user
    // chooses to overwrite, to reload the file, or to cancel. False when
    // nothing was written for that reason, unless a reload left no team
    // unsaved, so that a close or load that asked for the save goes on.
    bool SaveTeams(const std::vector<int>& teams);
    // Reads the file anew, once the user has agreed to drop unsaved teams.
    void ReloadRom();

private:
    // entry: the ROM to take where the file is an archive (empty: the only one, or the user's choice).
    void OpenRosterPath(const std::string& rosterPath, const std::string& entry = {});
    // The document's save; where the copy that goes first cannot be made,
    // the user may save without one. Nothing when they would not.
    std::optional<roster::TSaveResult> SaveOrGoWithoutBackup(const std::vector<int>& teams, bool overwrite);
    // The ROM as edited, every team, to a new file, which the window then
    // edits; the file opened stays as it is.
    // Whether the edits were written.
    bool SaveAs();
    // The last ROMs opened, "&1 hack.nes" first, then Clear List.
    void UpdateRecentMenu();
    // Loads a ROM of the recent list as Load Rom does; one that is gone is
    // taken off the list, and the user told.
    void OpenRecent(const QString& path);

    TEditorWindow& window_;
    TCompareFeature& compare_;
    QMenu* RecentMenu;
    TSaveDialog* SaveRomAs;
};

}  // namespace ui
