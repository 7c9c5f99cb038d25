/*
 * Builds real TMainForm windows under Qt Test and checks their layout, start-up state, keyboard
 * handling and lookup by name, then the way error messages are worded and shown. A test that needs
 * a window makes its own, so no test relies on what another left behind; only the application's
 * display name is shared. Controls are mostly reached through FindComponent and cast to the
 * expected class, which makes object names part of what is checked. Tables with a _data slot run
 * their test once per row, with fresh locals each time.
 */
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "ui/component_lookup.h"
#include "ui/error_display.h"
#include "ui/main.h"
#include "ui/open_dialog.h"
#include "ui/picture_image.h"
#include "ui/spin_edit.h"
#include "ui/team_select_box.h"

namespace {

// Left edges inside StatsGroupBox. Steps are 48 pixels from the second column on, but 51 after the
// first, so a plain multiple of the column number would not do.
constexpr int ColumnLefts[8] = {45, 96, 144, 192, 240, 288, 336, 384};
constexpr int RowTops[4] = {40, 80, 120, 160};

// k counts from 1, row by row. The result is null when no component has that name or it is of
// another class, so check it before use.
ui::TSpinEdit* Field(const TMainForm& form, int k) {
    return qobject_cast<ui::TSpinEdit*>(form.FindComponent(QStringLiteral("StatsEdit%1").arg(k)));
}

}  // namespace

// Qt Test finds the private slots by name and runs them in order of declaration. A slot and its
// _data partner must be renamed together, or the test loses its rows.
class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so the name is in place for every window and message box
    // made later.
    void initTestCase() { QApplication::setApplicationDisplayName(ui::ApplicationTitle); }

    void theWindowHasItsFixedSizeAndTitle() {
        TMainForm form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Zembrit Editor"));
        // The form keeps its size below the menu bar, whatever that bar's height.
        const int menuHeight = form.MainMenu->height();
        // With a height of 0 the checks below would also pass for a form that made no room for its
        // bar.
        QVERIFY(menuHeight > 0);
        QCOMPARE(form.ClientArea->geometry(), QRect(0, menuHeight, 449, 273));
        QCOMPARE(form.size(), QSize(449, 273 + menuHeight));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(form.minimumSize(), form.size());
        QCOMPARE(form.maximumSize(), form.size());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        // pixelSize() gives -1 for a font set in points, so this also requires the size to be set
        // in pixels.
        QCOMPARE(form.font().pixelSize(), 11);
    }

    // Taskbars and window lists show the icon; it comes after the first frame.
    void theIconFollowsTheFirstFrame() {
        TMainForm form;
        form.show();
        // Must come straight after show(): the wait below processes events, during which the icon
        // may arrive.
        QVERIFY(form.windowIcon().isNull());
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(!form.windowIcon().isNull());
        QVERIFY(form.windowIcon().availableSizes().contains(QSize(256, 256)));
        QVERIFY(form.windowIcon().availableSizes().contains(QSize(16, 16)));
    }

    void controlsStandWhereTheFormPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        // Positions are relative to the parent named in the row, not to the window.
        QTest::newRow("stats group") << "StatsGroupBox" << "ClientArea" << QRect(8, 8, 433, 193) << "Stats";
        QTest::newRow("actions group") << "ActionsGroupBox" << "ClientArea" << QRect(8, 208, 433, 57) << "Actions";
        QTest::newRow("portrait 1") << "TeamMemberImg1" << "StatsGroupBox" << QRect(10, 32, 23, 31) << "";
        QTest::newRow("portrait 4") << "TeamMemberImg4" << "StatsGroupBox" << QRect(10, 151, 23, 31) << "";
        QTest::newRow("HP label") << "lblHP" << "StatsGroupBox" << QRect(45, 24, 15, 13) << "HP";
        QTest::newRow("Kick label") << "lblKick" << "StatsGroupBox" << QRect(145, 24, 21, 13) << "Kick";
        QTest::newRow("Birth Day label") << "lblBirthDay" << "StatsGroupBox" << QRect(336, 3, 57, 13) << "Birth Day:";
        QTest::newRow("Day label") << "lblDay" << "StatsGroupBox" << QRect(384, 24, 19, 13) << "Day";
        QTest::newRow("team label") << "lblTeamSelect" << "ActionsGroupBox" << QRect(128, 3, 63, 13) << "Team Select:";
        // For a list the caption is the current item's text, so this row also fixes which team is
        // selected at the start.
        QTest::newRow("team list") << "TeamSelect" << "ActionsGroupBox" << QRect(128, 28, 153, 21) << "Wrestler";
        QTest::newRow("load button") << "LoadButton" << "ActionsGroupBox" << QRect(8, 24, 105, 25) << "Load Rom";
        QTest::newRow("save button") << "SaveButton" << "ActionsGroupBox" << QRect(288, 24, 137, 25) << "Save Current";
    }
    void controlsStandWhereTheFormPutsThem() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        TMainForm form;
        auto* widget = qobject_cast<QWidget*>(form.FindComponent(name));
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->height(), geometry.height());
        // Labels may grow to fit their caption in a wider font; never shrink.
        if (qobject_cast<QLabel*>(widget)) {
            // A label listed as 15 wide passes from 15 to 19.
            QVERIFY(widget->width() >= geometry.width());
            QVERIFY(widget->width() <= geometry.width() + 4);
        } else {
            QCOMPARE(widget->width(), geometry.width());
        }
        // At most one of these casts succeeds. For a portrait shown stays null, which compares
        // equal to the empty caption in its row.
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(widget)) shown = label->text();
        if (auto* button = qobject_cast<QPushButton*>(widget)) shown = button->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget)) shown = group->title();
        if (auto* list = qobject_cast<QComboBox*>(widget)) shown = list->currentText();
        QCOMPARE(shown, caption);
    }

    void statFieldsFormTheGridWithTheirLimitsAndHints() {
        TMainForm form;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 8; ++c) {
                // Row 2, column 3, both from zero, gives 8 * 2 + 3 + 1 = 20, hence StatsEdit20.
                const int k = 8 * r + c + 1;
                ui::TSpinEdit* field = Field(form, k);
                QVERIFY2(field, qPrintable(QStringLiteral("StatsEdit%1").arg(k)));
                // StatsEdit3 alone stands one pixel right of its column, in line with the Kick
                // label at 145.
                const int left = (r == 0 && c == 2) ? 145 : ColumnLefts[c];
                QCOMPARE(field->geometry(), QRect(left, RowTops[r], 42, 22));
                QCOMPARE(field->parentWidget(), form.StatsGroupBox);
                QCOMPARE(field->MinValue(), 0);
                // Limits depend on the column only. The minimum is checked against both 0 and the
                // roster's table, so the two must agree.
                QCOMPARE(field->MaxValue(), roster::StatColumns[static_cast<std::size_t>(c)].maximum);
                QCOMPARE(field->MinValue(), roster::StatColumns[static_cast<std::size_t>(c)].minimum);
                // The hint is the row counted from zero: StatsEdit8 shows 0, StatsEdit9 shows 1.
                QCOMPARE(field->toolTip(), QString::number(r));
                QCOMPARE(ui::TabPosition(field), k - 1);
                QCOMPARE(field->Text(), QStringLiteral("0"));
                QVERIFY(!field->isEnabled());
            }
        }
    }

    // The form and the roster's tables, which zembrit uses too, must agree.
    void columnCaptionsAndTeamNamesAreTheRostersOwn() {
        TMainForm form;
        for (const roster::TStatColumn& column : roster::StatColumns) {
            const QString caption = QString::fromLatin1(column.label);
            // The object name is built from the roster's caption, so changing a column's label
            // there means renaming its label here too.
            auto* label = qobject_cast<QLabel*>(form.FindComponent(QStringLiteral("lbl") + caption));
            QVERIFY2(label, qPrintable(caption));
            QCOMPARE(label->text(), caption);
        }
        QCOMPARE(form.TeamSelect->count(), roster::TeamCount);
        for (int team = 0; team < roster::TeamCount; ++team) {
            // Items must keep the roster's order, since the list index is used directly as the
            // team index.
            const std::string_view name = roster::TeamNames[static_cast<std::size_t>(team)].source;
            QCOMPARE(form.TeamSelect->itemText(team), QString::fromLatin1(name));
        }
    }

    // Captions inside a group box stand where its frame line may run (it does
    // in the Windows style): they paint their own background over it, so
    // nothing of the box shows through a caption's rectangle, in any style.
    void captionsInsideGroupBoxesHideTheFrame_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Birth Day") << "lblBirthDay";
        QTest::newRow("Team Select") << "lblTeamSelect";
    }
    void captionsInsideGroupBoxesHideTheFrame() {
        QFETCH(QString, name);
        TMainForm form;
        auto* label = qobject_cast<QLabel*>(form.FindComponent(name));
        QVERIFY(label);
        // The label's geometry is in its parent's coordinates, so both grabs cover the same
        // rectangle, one with the group box painted beneath it.
        const QImage inGroup = label->parentWidget()->grab(label->geometry()).toImage();
        const QImage alone = label->grab().toImage();
        // Both images are brought to one format so that colours alone decide.
        QCOMPARE(inGroup.convertToFormat(QImage::Format_RGB32), alone.convertToFormat(QImage::Format_RGB32));
    }

    void buttonsAnswerEnterAndTheirShortcuts() {
        TMainForm form;
        // The spies have their own connections, so they keep counting after the button is
        // disconnected from the form.
        QSignalSpy loads(form.LoadButton, &QPushButton::clicked);
        QSignalSpy saves(form.SaveButton, &QPushButton::clicked);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.LoadButton->setFocus();
        // The open dialog would block; the button's click is what counts here.
        form.LoadButton->disconnect(&form);
        QTest::keyClick(form.LoadButton, Qt::Key_Return);
        // Return and the keypad's Enter are different keys to Qt; with Ctrl+O they make the three
        // clicks expected.
        QTest::keyClick(form.LoadButton, Qt::Key_Enter);
        QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(loads.count(), 3);
        QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saves.count(), 0);  // disabled before a load
    }

    void onlyLoadRomIsEnabledAtStart() {
        TMainForm form;
        QVERIFY(form.LoadButton->isEnabled());
        QVERIFY(!form.SaveButton->isEnabled());
        QVERIFY(!form.TeamSelect->isEnabled());
        // Literal values here catch a change in the roster's tables, which a comparison with those
        // tables would simply follow.
        QCOMPARE(form.TeamSelect->count(), 4);
        QCOMPARE(form.TeamSelect->itemText(2), QStringLiteral("Kung Fu Fighter"));
        QCOMPARE(form.TeamSelect->currentIndex(), 0);
        QVERIFY(!form.TeamSelect->isEditable());
        // NES ROMs first, the dialog's default; then a ROM inside an archive.
        QCOMPARE(form.OpenRom->Filter,
                 QStringLiteral("NES Rom (*.nes)|*.nes|ROM in an archive (*.zip *.gz)|*.zip;*.gz"));
        QVERIFY(form.OpenRom->FileName.isEmpty());
        for (int n = 1; n <= 4; ++n) {
            auto* image = qobject_cast<ui::TImage*>(form.FindComponent(QStringLiteral("TeamMemberImg%1").arg(n)));
            QVERIFY(image && image->Picture().isNull());
        }
    }

    void tabVisitsTheFieldsRowByRowThenTheActions() {
        TMainForm form;
        QStringList order;
        // The focus chain is a ring, so the walk ends on returning to the form. Disabled widgets
        // stay in it, which lets the order be read before any ROM is loaded. Names starting with
        // qt_ belong to Qt's own inner widgets, such as a spin box's line edit.
        for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus && !w->objectName().startsWith(u"qt_")) {
                order << w->objectName();
            }
        }
        QStringList expected;
        for (int k = 1; k <= 32; ++k) expected << QStringLiteral("StatsEdit%1").arg(k);
        // The team list comes before the load button, although it stands to the right of it.
        expected << "TeamSelect" << "LoadButton" << "SaveButton";
        QCOMPARE(order, expected);
    }

    void lookupByNameIgnoresAsciiCase_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found");
        QTest::newRow("exact") << "StatsEdit7" << "StatsEdit7";
        QTest::newRow("other case") << "statsedit32" << "StatsEdit32";
        QTest::newRow("upper case") << "TEAMMEMBERIMG3" << "TeamMemberImg3";
        QTest::newRow("the dialog") << "openrom" << "OpenRom";
        QTest::newRow("no such field") << "StatsEdit33" << "";
        // Names are compared as text, so 01 does not find field 1.
        QTest::newRow("leading zero") << "StatsEdit01" << "";
        QTest::newRow("empty") << "" << "";
    }
    void lookupByNameIgnoresAsciiCase() {
        QFETCH(QString, name);
        QFETCH(QString, found);
        TMainForm form;
        QObject* component = form.FindComponent(name);
        // A null QString equals an empty one, so "" in a row means nothing was found.
        QCOMPARE(component ? component->objectName() : QString(), found);
    }

    void errorTextsGetAFullStopOnlyAfterCharactersAboveIt_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "File not found" << "File not found.";
        QTest::newRow("digit") << "I/O error 32" << "I/O error 32.";
        QTest::newRow("full stop") << "Done." << "Done.";
        // The last character's code is compared with the full stop's, 46. A closing parenthesis is
        // 41 and gets none; the slash below is 47 and does.
        QTest::newRow("closing parenthesis") << "extension (.png)" << "extension (.png)";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("slash") << "path/" << "path/.";
    }
    void errorTextsGetAFullStopOnlyAfterCharactersAboveIt() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ui::WithClosingFullStop(message), shown);
    }

    void aHandlerErrorIsShownInAnApplicationModalBox() {
        // These starting values all differ from the expected ones, so the test fails if the
        // timer's code never runs.
        QString text, caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::WindowModality modality = Qt::NonModal;
        int buttons = 0;
        bool roomy = false;
        // The box holds up RunGuarded in its own event loop, so the timer must be set beforehand;
        // it fires inside that loop, copies what it needs and closes the box.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            caption = box->windowTitle();
            icon = box->icon();
            modality = box->windowModality();
            buttons = static_cast<int>(box->buttons().size());
            // Bold text is usually wider, so measuring in it leaves a margin for the title bar's
            // font.
            QFont bold = box->font();
            bold.setBold(true);
            // Room for the whole caption and the title bar's own buttons.
            roomy = box->width() >= QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 100;
            box->accept();
        });
        // RunGuarded has to catch the exception itself. The text ends in a letter, so the box
        // shows it with a full stop added.
        ui::RunGuarded([] { throw std::runtime_error("Disk full"); });
        QCOMPARE(text, QStringLiteral("Disk full."));
        QCOMPARE(caption, QStringLiteral("Zembrit Editor"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(buttons, 1);
        QVERIFY(roomy);
    }
};

// Creates the QApplication that widgets need, then runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
