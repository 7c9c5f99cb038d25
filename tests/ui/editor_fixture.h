// The editor's window as the widget tests drive it: over a temporary folder
// with test portraits, every modal window it opens answered by an answerer.
#pragma once

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "tests/support/synthetic_rom.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/test_portraits.h"
#include "ui/main.h"
#include "ui/error_display.h"
#include "ui/spin_edit.h"

namespace testing_support {

class TEditorFixture {
protected:
    // For a test's initTestCase(): settings in configHome, the test's own
    // and never the user's, read by a window titled as the program's, with
    // Qt's own dialogs, which the answerer can fill in (Windows' are no Qt
    // widgets).
    static void UseOwnSettings(const QString& configHome) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
        QCoreApplication::setOrganizationName(QStringLiteral("Zembrit Test"));
        QApplication::setApplicationDisplayName(ui::ApplicationTitle);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }
    // Backups (and copies to play) in dataHome, the user's data and cache
    // folders as each system names them.
    static void UseOwnDataFolder(const QString& dataHome) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        qputenv("LOCALAPPDATA", QDir::toNativeSeparators(dataHome).toLocal8Bit());
    }
    // Both, and the cache, in folders of home.
    static void UseOwnHome(const QTemporaryDir& home) {
        UseOwnSettings(home.filePath(QStringLiteral("config")));
        UseOwnDataFolder(home.filePath(QStringLiteral("data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    }

    // For a test's init(): a fresh folder, portraits, answerer and window.
    void OpenWindow() {
        dir_ = std::make_unique<TTempDir>();
        portraits_ = QString::fromStdString(dir_->File("img/"));
        WritePortraits(portraits_);
        answerer_ = std::make_unique<TModalAnswerer>();
        form_ = std::make_unique<TMainForm>(portraits_);
        form_->show();
        Reactivate();
    }
    // For a test's cleanup(), once the answerer has been told how to close.
    void CloseWindow() {
        form_.reset();
        answerer_.reset();
        dir_.reset();
    }

    // In Qt's own form, with '/' on every system, as its dialogs and drops give it.
    QString PathOf(const char* name) const { return QDir::fromNativeSeparators(QString::fromStdString(dir_->File(name))); }

    QString MakeRom(const char* name, const TBytes& table, std::size_t size = TypicalRomSize) {
        WriteBytes(dir_->File(name), RomWithStats(size, table));
        return PathOf(name);
    }

    // The form's command of that name, whichever feature owns it.
    QAction* Action(const char* name) const {
        auto* action = form_->findChild<QAction*>(QLatin1String(name));
        if (action == nullptr) {
            qFatal("the form has no action %s", name);
        }
        return action;
    }

    // File > Open Recent.
    QMenu* RecentMenu() const { return form_->findChild<QMenu*>(QStringLiteral("RecentMenu")); }

    // after as one step of another view's, as the overview changes the records.
    void ChangeElsewhere(const QString& name, const roster::TStatsTable& after) {
        form_->findChild<ui::TRomSession*>()->Modify(ui::TSessionChange::Records | ui::TSessionChange::History,
                                                     [&](roster::TRomDocument& document) {
                                                         document.CloseStep();
                                                         document.Change(text::TMessage::Verbatim(name.toStdString()), after);
                                                     });
    }

    ui::TSpinEdit* Field(int k) const {
        return qobject_cast<ui::TSpinEdit*>(form_->FindComponent(QStringLiteral("StatsEdit%1").arg(k)));
    }

    // The headless platform does not hand activation back when a modal
    // window closes; without it no focus change would reach the fields.
    void Reactivate() {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    // Replaces a field's text as typing does; "" empties it.
    void TypeInto(int k, const QString& text) {
        Field(k)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Field(k), Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(Field(k), Qt::Key_Backspace);
        } else {
            QTest::keyClicks(Field(k), text);
        }
    }

    std::unique_ptr<TTempDir> dir_;
    std::unique_ptr<TModalAnswerer> answerer_;
    std::unique_ptr<TMainForm> form_;
    QString portraits_;
};

}  // namespace testing_support
