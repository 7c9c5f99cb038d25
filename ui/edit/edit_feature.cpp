#include "ui/edit/edit_feature.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QKeySequence>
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
    const roster::TRomDocument& document = window_.Session().Document();
    AddCommand(window_, QStringLiteral("UndoAction"), this, [this] { Undo(); }, [&document] { return document.CanUndo(); });
    QAction* redo =
        AddCommand(window_, QStringLiteral("RedoAction"), this, [this] { Redo(); }, [&document] { return document.CanRedo(); });
    // Ctrl+Shift+Z as well, the other key most programs take for Redo.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    AddCommand(window_, QStringLiteral("CopyFighterAction"), this, [this] { CopyFighter(); });
    AddCommand(window_, QStringLiteral("CopyTeamAction"), this, [this] { CopyTeam(); });
    AddCommand(window_, QStringLiteral("PasteFighterAction"), this, [this] {
        PasteRecords(roster::CellIndex(window_.ShownTeam(), window_.FocusedMember(), 0), 1, tr("Paste Fighter"));
    });
    AddCommand(window_, QStringLiteral("PasteTeamAction"), this, [this] {
        PasteRecords(roster::CellIndex(window_.ShownTeam(), 0, 0), roster::MembersPerTeam, tr("Paste Team"));
    });
    AddCommand(window_, QStringLiteral("AdjustStatsAction"), this, [this] { AdjustStats(); });
    connect(&window_.Session(), &TRomSession::Changed, this, [this] { NameSteps(); });
    NameSteps();
}

void TEditFeature::NameSteps() {
    const roster::TRomDocument& document = window_.Session().Document();
    window_.FormAction(QStringLiteral("UndoAction"))
        ->setText(document.CanUndo() ? tr("&Undo %1").arg(QString::fromStdString(document.UndoName())) : tr("&Undo"));
    window_.FormAction(QStringLiteral("RedoAction"))
        ->setText(document.CanRedo() ? tr("&Redo %1").arg(QString::fromStdString(document.RedoName())) : tr("&Redo"));
}

void TEditFeature::Undo() {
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

void TEditFeature::PasteRecords(int firstCell, int count, const QString& stepName) {
    const roster::TStatsTable& stats = window_.Session().Document().Stats();
    roster::TStatsTable after;
    try {
        after = table::PastedRecords(stats, roster::TeamOfCell(firstCell), roster::MemberOfCell(firstCell), count,
                                     QGuiApplication::clipboard()->text().toStdString());
    } catch (const table::EPasteError& error) {
        throw std::runtime_error(tr("Nothing was pasted: %1").arg(Translated(error.Message())).toStdString());
    }
    window_.Session().Modify(TSessionChange::Records | TSessionChange::History,
                             [&](roster::TRomDocument& document) { document.Change(stepName.toStdString(), after); });
}

void TEditFeature::AdjustStats() {
    TAdjustStatsDialog dialog(window_.Session().Document().Stats(), window_.ShownTeam(), window_.FocusedMember(),
                              window_.Widget());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // One step, however many fighters it changed.
    window_.Session().Modify(TSessionChange::Records | TSessionChange::History, [&](roster::TRomDocument& document) {
        document.Change(tr("Adjust Stats").toStdString(), dialog.Result().after);
    });
}

}  // namespace ui
