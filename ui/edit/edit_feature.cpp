/*
 * Puts the Edit commands on the menu and turns them into steps on the open ROM's document. Paste
 * and adjust work out a whole new stats table and hand it to Change() within one Modify() of the
 * session, so each is a single undo step. Undo and redo also go through Modify(), then show the
 * team they touched. The session's Changed signal keeps the captions of Undo and Redo in line with
 * the history.
 */
#include "ui/edit/edit_feature.h"
#include "roster/step_names.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "roster/rom_layout.h"
#include "table/pasted_records.h"
#include "ui/adjust/adjust_stats_dialog.h"
#include "ui/editor_window.h"
#include "ui/feature_command.h"
#include "ui/session/rom_session.h"
#include "ui/translated_message.h"

namespace ui {

TEditFeature::TEditFeature(TEditorWindow& window, QObject* parent) : QObject(parent), window_(window) {
    // The two conditions below hold on to this reference and are asked long after the constructor
    // ends, so the session must keep the same document object for as long as the commands exist.
    const roster::TRomDocument& document = window_.Session().Document();
    undo_ = AddCommand(window_, this,
                       {"UndoAction", ZEMBRIT_TEXT("TMainForm", "&Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, {TMenu::Edit, 100},
                        [this] { Undo(); }, [&document] { return document.CanUndo(); }, true});
    // Ctrl+Shift+Z as well, the other key most programs take for Redo.
    redo_ = AddCommand(window_, this,
                       {"RedoAction", ZEMBRIT_TEXT("TMainForm", "&Redo"),
                        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, {TMenu::Edit, 110},
                        [this] { Redo(); }, [&document] { return document.CanRedo(); }, true});
    AddCommand(window_, this,
               {"CopyFighterAction", ZEMBRIT_TEXT("TMainForm", "&Copy Fighter"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                {TMenu::Edit, 200}, [this] { CopyFighter(); }});
    AddCommand(window_, this, {"CopyTeamAction", ZEMBRIT_TEXT("TMainForm", "C&opy Team"), {}, {TMenu::Edit, 210}, [this] { CopyTeam(); }});
    AddCommand(window_, this,
               {"PasteFighterAction", ZEMBRIT_TEXT("TMainForm", "&Paste Fighter"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
                {TMenu::Edit, 220}, [this] {
                    // The team and the fighter are looked up when the command runs, so the paste
                    // goes where the focus is then.
                    PasteRecords(roster::CellIndex(window_.ShownTeam(), window_.FocusedMember(), 0), 1, "Paste Fighter");
                }});
    AddCommand(window_, this, {"PasteTeamAction", ZEMBRIT_TEXT("TMainForm", "Paste T&eam"), {}, {TMenu::Edit, 230}, [this] {
                                   PasteRecords(roster::CellIndex(window_.ShownTeam(), 0, 0), roster::MembersPerTeam, "Paste Team");
                               }});
    AddCommand(window_, this,
               {"AdjustStatsAction", ZEMBRIT_TEXT("TMainForm", "&Adjust Stats…"), {}, {TMenu::Edit, 400}, [this] { AdjustStats(); }});
    connect(&window_.Session(), &TRomSession::Changed, this, [this] { NameSteps(); });
    // Called once by hand, so the captions are right before the first Changed signal.
    NameSteps();
}

void TEditFeature::AddHistoryItems(QMenu* menu) const {
    // In an empty menu first is null, and Qt then appends instead of inserting; either way the
    // order is Undo, Redo, separator, then whatever was there. The actions are the very ones of
    // the Edit menu, so caption and enabled state are shared.
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().front();
    menu->insertActions(first, {undo_, redo_});
    menu->insertSeparator(first);
}

void TEditFeature::NameSteps() {
    const roster::TRomDocument& document = window_.Session().Document();
    // The step's name is asked for only where there is a step; otherwise the bare caption stands.
    undo_->setText(document.CanUndo() ? tr("&Undo %1").arg(Translated(document.UndoName())) : tr("&Undo"));
    redo_->setText(document.CanRedo() ? tr("&Redo %1").arg(Translated(document.RedoName())) : tr("&Redo"));
}

void TEditFeature::Undo() {
    // Modify() passes on the cell that the document's Undo() reports, or nothing, in which case
    // the window stays where it is. The step may lie in a team that is not shown, so its team is
    // worked out from the cell: with 50 cells a team, cell 120 would be in team 120 / 50 = 2,
    // counted from 0.
    if (const std::optional<int> cell = window_.Session().Modify(
            TSessionChange::Records | TSessionChange::History, [](roster::TRomDocument& document) { return document.Undo(); })) {
        window_.ShowTeam(*cell / roster::CellsPerTeam);
    }
}

void TEditFeature::Redo() {
    if (const std::optional<int> cell = window_.Session().Modify(
            TSessionChange::Records | TSessionChange::History, [](roster::TRomDocument& document) { return document.Redo(); })) {
        window_.ShowTeam(*cell / roster::CellsPerTeam);
    }
}

void TEditFeature::CopyFighter() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(
        table::CopiedRecords(window_.Session().Document().Stats(), window_.ShownTeam(), window_.FocusedMember(), 1)));
}

void TEditFeature::CopyTeam() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(
        table::CopiedRecords(window_.Session().Document().Stats(), window_.ShownTeam(), 0, roster::MembersPerTeam)));
}

// count is in fighters here, unlike the cells of RevertCells(), while firstCell is a cell of the
// whole table, from which the team and the member are taken.
void TEditFeature::PasteRecords(int firstCell, int count, const char* stepName) {
    const roster::TStatsTable& stats = window_.Session().Document().Stats();
    // Declared outside the try so that only reading the clipboard is covered by it. A refused text
    // throws before Modify() is reached, and so leaves the records and the history untouched.
    roster::TStatsTable after;
    try {
        after = table::PastedRecords(stats, roster::TeamOfCell(firstCell), roster::MemberOfCell(firstCell), count,
                                     QGuiApplication::clipboard()->text().toStdString());
    } catch (const table::EPasteError& error) {
        // The reason is translated on its own and then set into the sentence. The error goes on as
        // a std::runtime_error whose text is ready to show; other exceptions pass through
        // unchanged.
        throw std::runtime_error(tr("Nothing was pasted: %1").arg(Translated(error.Message())).toStdString());
    }
    window_.Session().Modify(TSessionChange::Records | TSessionChange::History,
                             [&](roster::TRomDocument& document) { document.Change(roster::StepNamed(stepName), after); });
}

void TEditFeature::AdjustStats() {
    // The dialog works on the stats as they are now. It is modal, and its result is applied right
    // after it closes, while dialog is still alive to be asked for it.
    TAdjustStatsDialog dialog(window_.Session().Document().Stats(), window_.ShownTeam(), window_.FocusedMember(),
                              window_.Widget());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // One step, however many fighters it changed.
    window_.Session().Modify(TSessionChange::Records | TSessionChange::History, [&](roster::TRomDocument& document) {
        document.Change(roster::StepNamed("Adjust Stats"), dialog.Result().after);
    });
}

}  // namespace ui
