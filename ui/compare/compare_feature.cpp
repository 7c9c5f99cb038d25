/*
 * Sets the records that the open ROM is compared with, and takes edited cells back to them.
 * TakeOriginal() is the way in for a file just read, UseRememberedOriginal() for a choice made
 * earlier; both go through the session as a change of the original alone. Every revert comes down
 * to RevertCells(), given a first cell and a count, because cells run team by team and, within a
 * team, fighter by fighter. A revert changes the records and the history, so it can be undone.
 */
#include "ui/compare/compare_feature.h"

#include "roster/archived_rom.h"
#include "roster/step_names.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "patch/crc32.h"
#include "roster/original_rom.h"
#include "roster/rom_check.h"
#include "roster/stats_io.h"
#include "roster/rom_layout.h"
#include "ui/accepted_rom.h"
#include "ui/editor_window.h"
#include "ui/error_display.h"
#include "ui/feature_command.h"
#include "ui/session/rom_session.h"
#include "ui/message_box.h"
#include "ui/open_dialog.h"
#include "roster/stat_differences.h"
#include "ui/compare/original_roms.h"
#include "ui/roster_path.h"

namespace ui {

namespace {

// contents must have a recordSpan, as it is dereferenced unchecked. Only the records go into the
// sum, so a difference elsewhere in the file does not show in it.
std::uint32_t RecordsCrc(const roster::TRomContents& contents) {
    return patch::Crc32(*contents.recordSpan);
}

}  // namespace

// The original takes effect now whatever its size; the size decides only whether it is remembered.
// CompareWithOriginal() passes the sizes to RequireOriginalSize() first, but a backup copy comes
// here without that step, so the two sizes can differ.
void TCompareFeature::TakeOriginal(const std::string& path, const roster::TRomContents& contents) {
    const roster::TRomDocument& opened = window_.Session().Document();
    window_.Session().Modify(TSessionChange::Original, [&](roster::TRomDocument& document) {
        document.SetOriginal(contents.Stats());
    });
    // Only a file of the same size is taken again when the ROM is next opened.
    if (contents.fileSize == opened.FileSize()) {
        TOriginalRoms().Set(QtPath(opened.Path()), {QtPath(path), contents.fileSize, RecordsCrc(contents)});
    }
}

void TCompareFeature::UseRememberedOriginal() {
    const roster::TRomDocument& opened = window_.Session().Document();
    const QString rom = QtPath(opened.Path());
    const std::optional<TRememberedOriginal> remembered = TOriginalRoms().For(rom);
    if (!remembered) {
        return;
    }
    // It was judged when chosen; it is used only while it is still that
    // file, or a copy of it: of the same size, with the same records.
    bool same = false;
    // A std::runtime_error thrown while reading leaves same false, so an unreadable file and a
    // changed one end in the same message below.
    try {
        const std::string path = RosterPath(remembered->path);
        const roster::TRomContents contents = roster::RomContentsAt(path, path);
        // The order counts: a missing recordSpan stops the chain before RecordsCrc() would
        // dereference it. The size is held against the open ROM as well as the remembered one,
        // because the ROM itself may have been replaced since the choice was made.
        same = contents.recordSpan && !roster::CheckRom(contents).headerless &&
               contents.fileSize == remembered->size && contents.fileSize == opened.FileSize() &&
               RecordsCrc(contents) == remembered->recordsCrc;
        if (same) {
            window_.Session().Modify(TSessionChange::Original, [&](roster::TRomDocument& document) {
        document.SetOriginal(contents.Stats());
    });
        }
    } catch (const std::runtime_error&) {
    }
    if (!same) {
        // Said once: the choice is forgotten with it.
        TOriginalRoms().Forget(rom);
        ShowInformation(window_.Widget(), tr("%1, the original chosen for %2, has changed or cannot be read since it was "
                                     "chosen, so %2 is compared with the file as it was opened. Choose the original "
                                     "again with Compare With Original.")
                                      .arg(QDir::toNativeSeparators(remembered->path), window_.RomDisplayName()));
    }
}

TCompareFeature::TCompareFeature(TEditorWindow& window, QObject* parent) : QObject(parent), window_(window) {
    OpenOriginal = new TOpenDialog(this);
    OpenOriginal->setObjectName(QStringLiteral("OpenOriginal"));
    OpenOriginal->FolderKind = QStringLiteral("original");
    OpenOriginal->Title = tr("Original ROM (unedited)");
    // Captions and patterns take turns, with | between them. Only the captions are translated, so
    // a translation cannot change the patterns that follow them.
    OpenOriginal->Filter = tr("NES Rom (*.nes)") + QStringLiteral("|*.nes|") +
                           QCoreApplication::translate("TMainForm", "ROM in an archive (*.zip *.gz)") +
                           QStringLiteral("|*.zip;*.gz");
    AddCommand(window_, this,
               {"CompareWithOriginalAction", ZEMBRIT_TEXT("TMainForm", "Compare With &Original…"), {}, {TMenu::File, 310},
                [this] { CompareWithOriginal(); }});
    AddCommand(window_, this,
               {"RevertFighterAction", ZEMBRIT_TEXT("TMainForm", "Revert &Fighter to Original"), {}, {TMenu::Edit, 300},
                [this] { RevertFighter(window_.FocusedMember()); }});
    AddCommand(window_, this,
               {"RevertTeamAction", ZEMBRIT_TEXT("TMainForm", "Revert &Team to Original"), {}, {TMenu::Edit, 310},
                [this] { RevertTeam(); }});
}

std::optional<QString> TCompareFeature::PickOriginal() {
    const roster::TRomDocument& document = window_.Session().Document();
    // This only offers the remembered file: the user can still pick another. With none remembered,
    // FileName is left as it is.
    if (const std::optional<TRememberedOriginal> remembered = TOriginalRoms().For(QtPath(document.Path()))) {
        OpenOriginal->FileName = remembered->path;
    }
    if (!OpenOriginal->Execute(window_.Widget())) {
        return std::nullopt;
    }
    return OpenOriginal->FileName;
}

void TCompareFeature::CompareWithOriginal() {
    const std::optional<QString> picked = PickOriginal();
    if (!picked) {
        return;
    }
    // Made absolute because the path is remembered: a relative one would name another file once
    // the program runs from another folder.
    const std::string path = RosterPath(QFileInfo(*picked).absoluteFilePath());
    const std::optional<TAcceptedRom> accepted =
        AcceptedRom(window_.Widget(), path, [this](const roster::TRomContents& original, const QString& shownName) {
            roster::RequireOriginalSize(original.fileSize, shownName.toStdString(), window_.Session().Document().FileSize(),
                                        window_.RomDisplayName().toStdString());
        });
    // Without an accepted ROM, the original in use and the remembered choice both stay as they
    // are.
    if (!accepted) {
        return;
    }
    TakeOriginal(path, accepted->contents);
}

void TCompareFeature::RevertTeam() {
    RevertCells(roster::CellIndex(window_.ShownTeam(), 0, 0), roster::CellsPerTeam, "Revert Team");
}

// member counts within the shown team, not through the whole table.
void TCompareFeature::RevertFighter(int member) {
    RevertCells(roster::CellIndex(window_.ShownTeam(), member, 0), roster::StatsPerFighter, "Revert Fighter");
}

// The whole table is worked out before the session is touched and then handed over in one
// Change(), so a field, a fighter or a team is each one undo step under stepName. count is in
// cells.
void TCompareFeature::RevertCells(int firstCell, int count, const char* stepName) {
    const roster::TRomDocument& document = window_.Session().Document();
    const roster::TStatsTable after = roster::Reverted(document.Stats(), document.Original(), firstCell, count);
    window_.Session().Modify(TSessionChange::Records | TSessionChange::History,
                             [&](roster::TRomDocument& edited) { edited.Change(roster::StepNamed(stepName), after); });
}

// cell counts through the whole table, member within its team. If a fighter had 10 stats and a
// team 50 cells, cell 73 would give 73 % 50 = 23 and 23 / 10 = member 2. Revert Field uses cell
// itself, while the other two act on the shown team, so cell must belong to that team for all
// three to agree.
void TCompareFeature::AddRevertItems(QMenu* menu, int cell) {
    // The field's own fighter, wherever the focus is.
    const int member = cell % roster::CellsPerTeam / roster::StatsPerFighter;
    // The handler is copied into the connection, since this function has returned by the time an
    // item is clicked. Whether a ROM is open is asked once, as the item is made; the item does not
    // follow a later change.
    const auto add = [&](const QString& text, auto handler) {
        QAction* action = menu->addAction(text);
        action->setEnabled(window_.Session().Document().IsOpen());
        connect(action, &QAction::triggered, this, [handler] { RunGuarded(handler); });
    };
    add(tr("Revert F&ield"), [this, cell] { RevertCells(cell, 1, "Revert Field"); });
    add(tr("Revert &Fighter"), [this, member] { RevertFighter(member); });
    add(tr("Revert Te&am"), [this] { RevertTeam(); });
}

}  // namespace ui
