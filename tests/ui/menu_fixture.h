// The menus' commands as their widget tests drive them: the editor's window
// over a folder of its own, with backups, settings and recent ROMs that are
// the test's, and the helpers the features' tests share.
#pragma once

#include <QAccessible>
#include <QAction>
#include <QListWidget>
#include <QCheckBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <random>
#include <sstream>

#include "cli/export_command.h"
#include "cli/patch_command.h"
#include "roster/rom_check.h"
#include "table/table_reader.h"
#include "table/table_writer.h"
#include "tests/support/synthetic_rom.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/editor_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/test_portraits.h"
#include "ui/patches/apply_patches_dialog.h"
#include "ui/error_display.h"
#include "ui/field_marks.h"
#include "ui/last_folders.h"
#include "patch/ips.h"
#include "patch/patch_maker.h"
#include "ui/main.h"
#include "ui/recent/recent_roms.h"
#include "ui/spin_edit.h"
#include "ui/team_select_box.h"

namespace testing_support {


// In range, with HP and calendar birthdays, as the game's roster.
inline TBytes GameTable() {
    TBytes table(128);
    for (int cell = 0; cell < 128; ++cell) {
        const int n = cell / 8;
        const int values[8] = {100 + n, 30 + n, 40 + n, 50 + n, 60 + n, n % 11, 1 + n % 12, 1 + n};
        table[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(values[cell % 8]);
    }
    return table;
}

inline std::size_t FileOffset(int team, int member, int stat) {
    return roster::RecordOffset(team, member) + static_cast<std::size_t>(stat);
}

inline std::string Text(const TBytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

class TMenuFixture : public TEditorFixture {
protected:
    std::unique_ptr<QTemporaryDir> dataHome_;
    QTemporaryDir configHome_;

    using TEditorFixture::MakeRom;
    QString MakeRom(const char* name) { return MakeRom(name, GameTable()); }
    void Load(const QString& path) {
        answerer_->QueueOpenAnswer(path);
        Action("LoadRomAction")->trigger();
        Reactivate();
    }
    void PickTeam(int team) { form_->TeamSelect->setCurrentIndex(team); form_->ShowTeam(); }
    // The form's commands; the recent ROMs' entries have a test of their own.
    QList<QAction*> EnabledActions() const {
        QList<QAction*> enabled;
        for (QAction* action : form_->findChildren<QAction*>()) {
            if (action->isEnabled() && !action->isSeparator() && action->menu() == nullptr &&
                action->parent() != RecentMenu()) {
                enabled << action;
            }
        }
        return enabled;
    }
    QStringList RecentTexts() const {
        QStringList texts;
        for (QAction* action : RecentMenu()->actions()) texts << action->text();
        return texts;
    }
    std::string Export(const char* name) {
        answerer_->QueueOpenAnswer(PathOf(name));
        Action("ExportTableAction")->trigger();
        return Text(ReadBytes(dir_->File(name)));
    }

    // A patch made by zembrit patch from rom to rom with cell set to value.
    QString MakePatch(const char* name, const QString& rom, int cell, int value) {
        TBytes table = GameTable();
        table[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(value);
        const QString edited = MakeRom("edited.nes", table);
        std::ostringstream out;
        cli::RunPatch(rom.toStdString(), edited.toStdString(),
                      QString::fromLatin1(name).endsWith(QStringLiteral("ips")) ? patch::TPatchFormat::Ips
                                                                                 : patch::TPatchFormat::Bps,
                      dir_->File(name), true, out, out);
        return PathOf(name);
    }
    static QString Quoted(const QString& path) { return u'"' + path + u'"'; }


    // For initTestCase(), init() and cleanup().
    void SetUpCase() { UseOwnSettings(configHome_.path()); }
    void SetUp() {
        // Backups go to this test's own folder, the user's data folder as
        // each system names it.
        dataHome_ = std::make_unique<QTemporaryDir>();
        UseOwnDataFolder(dataHome_->path());
        ui::TRecentRoms().Clear();
        QSettings().remove(QStringLiteral("LastFolders"));
        OpenWindow();
    }
    void TearDown() {
        QCOMPARE(answerer_->TakeMessages(), QStringList());
        answerer_->QueueQuestionAnswer(QMessageBox::Discard);
        CloseWindow();
    }
};

}  // namespace testing_support
