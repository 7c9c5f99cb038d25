#include "ui/files/files_feature.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <stdexcept>

#include "ui/accepted_rom.h"
#include "ui/compare/compare_feature.h"
#include "ui/compare/original_roms.h"
#include "ui/editor_window.h"
#include "ui/error_display.h"
#include "ui/feature_command.h"
#include "ui/last_folders.h"
#include "ui/message_box.h"
#include "ui/open_dialog.h"
#include "ui/questions/backup_question.h"
#include "ui/questions/outside_change_question.h"
#include "ui/recent/recent_rom_question.h"
#include "ui/recent/recent_roms.h"
#include "ui/roster_path.h"
#include "ui/save_dialog.h"
#include "ui/session/rom_session.h"
#include "ui/translated_message.h"

namespace ui {

TFilesFeature::TFilesFeature(TEditorWindow& window, TCompareFeature& compare, QObject* parent)
    : QObject(parent), window_(window), compare_(compare) {
    RecentMenu = new QMenu(QCoreApplication::translate("TMainForm", "Open &Recent"), window_.Widget());
    RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    window_.PlaceCommand(RecentMenu->menuAction(), {TMenu::File, 110});
    SaveRomAs = new TSaveDialog(this);
    SaveRomAs->setObjectName(QStringLiteral("SaveRomAs"));
    SaveRomAs->Title = tr("Save As");
    SaveRomAs->Filter = tr("NES Rom (*.nes)") + QStringLiteral("|*.nes");
    const roster::TRomDocument& document = window_.Session().Document();
    AddCommand(window_, this,
               {"SaveAllTeamsAction", ZEMBRIT_TEXT("TMainForm", "Save &All Teams"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                {TMenu::File, 130},
                [this, &document] {
                    if (const std::vector<int> unsaved = document.UnsavedTeams(); !unsaved.empty()) {
                        SaveTeams(unsaved);
                    }
                },
                [&document] { return document.IsOpen() && !document.UnsavedTeams().empty(); }, true});
    AddCommand(window_, this, {"SaveAsAction", ZEMBRIT_TEXT("TMainForm", "Sa&ve As…"), {}, {TMenu::File, 140}, [this] { SaveAs(); }});
    UpdateRecentMenu();
}

void TFilesFeature::LoadRom(const QString& path) {
    // Load Rom's dialog offers the file next time, however it was opened.
    window_.RomDialog().FileName = path;
    // Every save reopens the file by name; a relative one would follow the
    // current folder, which a file dialog may change.
    const QFileInfo chosen(path);
    OpenRosterPath(RosterPath(chosen.isRelative() ? chosen.absoluteFilePath() : path));
}

void TFilesFeature::OpenRosterPath(const std::string& rosterPath, const std::string& entry) {
    // Until the file has been read whole, and the user has agreed to edit a
    // file that does not look like this game's, the window stays as it was: a
    // file that could not be read must never become the target of a save.
    const std::optional<TAcceptedRom> accepted = AcceptedRom(window_.Widget(), rosterPath, {}, entry);
    if (!accepted) {
        return;
    }
    window_.Session().Modify(AnyChange, [&](roster::TRomDocument& document) {
        if (accepted->archived) {
            document.OpenArchived(rosterPath, accepted->entry, accepted->contents);
        } else {
            document.Open(rosterPath, accepted->contents);
        }
    });
    compare_.UseRememberedOriginal();
    // The recent list's file is written (and synced) after the first frame,
    // which a ROM named on the command line must not wait for.
    window_.AfterFirstPaint([this, path = QtPath(rosterPath)] {
        TRecentRoms().Add(path);
        UpdateRecentMenu();
    });
    window_.ShowTeam(window_.ShownTeam());
}

std::optional<roster::TSaveResult> TFilesFeature::SaveOrGoWithoutBackup(const std::vector<int>& teams, bool overwrite) {
    const auto save = [&] {
        return window_.Session().Modify(TSessionChange::File | TSessionChange::Records,
                                        [&](roster::TRomDocument& document) { return document.Save(teams, overwrite); });
    };
    try {
        return save();
    } catch (const roster::EBackupError& error) {
        if (!AskToSaveWithoutBackup(window_.Widget(), ErrorText(error))) {
            return std::nullopt;
        }
    }
    window_.Session().Modify({}, [](roster::TRomDocument& document) { document.ForgoBackup(); });
    return save();
}

bool TFilesFeature::SaveTeams(const std::vector<int>& teams) {
    try {
        window_.Session().Document().RequireNotArchived();
    } catch (const roster::ERomInArchive& error) {
        // Nothing is written into an archive: the edits go to a ROM of their own.
        ShowInformation(window_.Widget(), WithClosingFullStop(ErrorText(error)));
        return SaveAs();
    }
    const std::optional<roster::TSaveResult> result = SaveOrGoWithoutBackup(teams, false);
    if (!result) {
        return false;
    }
    if (!result->Saved()) {
        switch (AskAboutOutsideChange(window_.Widget(), window_.RomDisplayName(), TeamNames(result->changedOutside))) {
        case TOutsideChangeAnswer::Overwrite: return SaveOrGoWithoutBackup(teams, true).has_value();
        case TOutsideChangeAnswer::Reload:
            // Whatever led here (a close, a load) goes on once nothing is unsaved.
            ReloadRom();
            return window_.Session().Document().UnsavedTeams().empty();
        case TOutsideChangeAnswer::Cancel: return false;
        }
    }
    return true;
}

void TFilesFeature::ReloadRom() {
    const QStringList unsaved = TeamNames(window_.Session().Document().UnsavedTeams());
    if (!unsaved.isEmpty() && !AskToDiscardForReload(window_.Widget(), unsaved)) {
        return;
    }
    const roster::TRomDocument& document = window_.Session().Document();
    OpenRosterPath(document.Path(), document.ArchivedEntry());
}

bool TFilesFeature::SettleUnsavedTeams(TUnsavedMoment moment) {
    const std::vector<int> unsaved = window_.Session().Document().UnsavedTeams();
    if (unsaved.empty()) {
        return true;
    }
    switch (AskAboutUnsaved(window_.Widget(), TeamNames(unsaved), moment)) {
    case TUnsavedAnswer::Cancel: return false;
    case TUnsavedAnswer::Discard: return true;
    case TUnsavedAnswer::Save: break;
    }
    return SaveTeams(unsaved);
}

bool TFilesFeature::SaveAs() {
    const roster::TRomDocument& opened = window_.Session().Document();
    // Beside the open file under a name of its own, so that Return never
    // replaces another ROM; an archive's ROM under its name in the archive.
    const QFileInfo openFile(QtPath(opened.Path()));
    const QString base = opened.IsArchived() && !opened.ArchivedEntry().empty()
                             ? QFileInfo(QString::fromStdString(opened.ArchivedEntry())).completeBaseName()
                             : openFile.completeBaseName();
    const QString plain = QDir(openFile.absolutePath()).filePath(base + QStringLiteral(".nes"));
    SaveRomAs->FileName = opened.IsArchived() && !QFileInfo(plain).exists() && !QFileInfo(plain).isSymLink()
                              ? plain
                              : FreeFileName(openFile.absolutePath(), base, QStringLiteral("copy"), QStringLiteral("nes"));
    if (!SaveRomAs->Execute(window_.Widget())) {
        return false;
    }
    const QString oldPath = QtPath(opened.Path());
    const std::string path = RosterPath(SaveRomAs->FileName);
    bool overwrite = false;
    bool withoutBackup = false;
    roster::TSaveAsResult result;
    for (;;) {
        try {
            // The dialog asked before replacing a file.
            result = window_.Session().Modify(AnyChange, [&](roster::TRomDocument& document) {
                return document.SaveAs(path, true, overwrite, withoutBackup);
            });
        } catch (const roster::EBackupError& error) {
            if (withoutBackup || !AskToSaveWithoutBackup(window_.Widget(), ErrorText(error))) {
                return false;
            }
            withoutBackup = true;
            continue;
        }
        if (result.Saved()) {
            break;
        }
        switch (AskAboutOutsideChange(window_.Widget(), window_.RomDisplayName(), TeamNames(result.changedOutside),
                                          TOutsideChangeMoment::Copying)) {
        case TOutsideChangeAnswer::Overwrite: overwrite = true; continue;
        case TOutsideChangeAnswer::Reload: ReloadRom(); return false;
        case TOutsideChangeAnswer::Cancel: return false;
        }
    }
    RememberFolderOf(QStringLiteral("rom"), SaveRomAs->FileName);
    // The new file is compared with what the old one was compared with.
    if (const std::optional<TRememberedOriginal> original = TOriginalRoms().For(oldPath)) {
        TOriginalRoms().Set(QtPath(path), *original);
    }
    TRecentRoms().Add(QtPath(path));
    UpdateRecentMenu();
    for (const text::TMessage& note : result.notes) {
        ShowInformation(window_.Widget(), WithClosingFullStop(Translated(note)));
    }
    return true;
}

void TFilesFeature::UpdateRecentMenu() {
    RecentMenu->clear();
    const QStringList paths = TRecentRoms().Paths();
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QString name = QFileInfo(path).fileName();
        name.replace(u'&', QStringLiteral("&&"));
        QAction* action = RecentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        action->setStatusTip(QDir::toNativeSeparators(path));
        action->setToolTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { RunGuarded([&] { OpenRecent(path); }); });
    }
    RecentMenu->addSeparator();
    QAction* clear = RecentMenu->addAction(tr("&Clear List"));
    connect(clear, &QAction::triggered, this, [this] {
        TRecentRoms().Clear();
        UpdateRecentMenu();
    });
    RecentMenu->setEnabled(!paths.isEmpty());
}

void TFilesFeature::OpenRecent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        TRecentRoms().Remove(path);
        UpdateRecentMenu();
        throw std::runtime_error(
            tr("%1 no longer exists; it is taken off the list of recent ROMs").arg(QDir::toNativeSeparators(path)).toStdString());
    }
    if (!SettleUnsavedTeams(TUnsavedMoment::Loading)) {
        return;
    }
    try {
        LoadRom(path);
    } catch (const std::exception& error) {
        // A folder, a device or a file gone unreadable since: it stays on the
        // list only if the user wants it there.
        if (AskToForgetRecentRom(window_.Widget(), QDir::toNativeSeparators(path), ErrorText(error))) {
            TRecentRoms().Remove(path);
            UpdateRecentMenu();
        }
    }
}

}  // namespace ui
