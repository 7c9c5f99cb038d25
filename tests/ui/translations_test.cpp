// The window in each of its languages: every text translated with its
// placeholders and one accelerator, the user's language chosen from their
// list, the menus, Qt's own buttons and About in that language, unique
// accelerators in each menu, and every caption fitting its place in the
// fixed form.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include "file_io/in_out_error.h"
#include "patch/ips.h"
#include "roster/rom_document.h"
#include "roster/rom_layout.h"
#include "tests/support/synthetic_rom.h"
#include "roster/rom_check.h"
#include "roster/roster.h"
#include "table/pasted_records.h"
#include "table/table_error.h"
#include "table/table_reader.h"
#include "ui/about_box.h"
#include "ui/adjust/adjust_stats_dialog.h"
#include "ui/overview/roster_overview.h"
#include "ui/patches/apply_patches_dialog.h"
#include "ui/preferences/preferences_dialog.h"
#include "ui/error_display.h"
#include "ui/main.h"
#include "ui/team_select_box.h"
#include "ui/translated_message.h"
#include "ui/translations.h"

namespace {

// Checks the translations at two levels: the .ts sources are read as XML and compared message by
// message with their English, and the real windows are built in each language and inspected. The
// language codes come from ZEMBRIT_LANGUAGES and become the rows of the data-driven tests. A
// window test first creates a TTranslations for its row's language and only then the form or
// dialogs, whose texts are set as they are built. Most checks collect their faults in a list and
// fail once at the end, so one run names them all.
QStringList Languages() {
    return QStringLiteral(ZEMBRIT_LANGUAGES).split(u',');
}

// "%1", "%n"... each once, sorted: a translation may name one twice.
QStringList Placeholders(const QString& text) {
    // Only one digit is read after the percent sign, so "%10" counts as "%1" followed by a 0.
    // Sorting lets a translation use the values in another order: "%2: %1" and "%1 (%2)" give the
    // same list.
    QStringList found;
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) found << match.captured();
    found.removeDuplicates();
    found.sort();
    return found;
}

// The accelerators' letters: each '&' before anything but another '&'.
QStringList Accelerators(const QString& text) {
    QStringList letters;
    // The character after an '&' is skipped along with it, so the second half of "&&" is not taken
    // for a new accelerator: "Cut && &Paste" gives just "p". An '&' at the very end marks nothing.
    // Letters are lowered so that "&F" and "&f" count as the same key.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') letters << text[i + 1].toLower();
            ++i;
        }
    }
    return letters;
}

// One message element of a .ts file, with the context it stands in. ReadTs appends it empty and
// fills it as the elements inside it arrive.
struct TMessage {
    QString context;
    QString source;
    QStringList translations;  // one, or the numerus forms
    bool unfinished = false;
};

// Reads the file as a stream and returns the messages in file order. A file that cannot be opened
// gives an empty list, and malformed XML ends the loop with what was read so far, so the caller
// has to check the count.
QList<TMessage> ReadTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QList<TMessage> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") {
            // The context's name comes before its messages in the file, so it is kept here and
            // copied into each message until the next name.
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append({context, {}, {}, false});
        } else if (xml.name() == u"source") {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The attribute belongs to the current start element and is gone once the reader moves
            // on, so it is read before the loop below.
            messages.last().unfinished = xml.attributes().value(QStringLiteral("type")) == QStringLiteral("unfinished");
            // Either text, or numerusform children.
            QString text;
            // readElementText consumes a numerusform up to its end, so its words never reach text;
            // only the white space between the forms does, and that is dropped because
            // translations is then not empty. The atEnd test stops the loop in a file that breaks
            // off inside a translation.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters()) text += xml.text();
                if (xml.isStartElement() && xml.name() == u"numerusform") messages.last().translations << xml.readElementText();
                if (xml.isEndElement() && xml.name() == u"translation") break;
            }
            // A translation without forms is added even when it is empty, so that the test sees
            // and reports it.
            if (messages.last().translations.isEmpty()) messages.last().translations << text;
        }
    }
    return messages;
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

    // Each visible widget directly in parent that overlaps another, or
    // reaches beyond parent's contents.
    static QStringList Collisions(QWidget* parent) {
        // Child windows are left out because their geometry is in screen coordinates, while that
        // of the other children is in parent's, the same as parent->rect().
        QStringList faults;
        QList<QWidget*> children;
        for (QObject* child : parent->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget != nullptr && !widget->isHidden() && !widget->isWindow()) children << widget;
        }
        for (QWidget* widget : children) {
            if (!parent->rect().contains(widget->geometry())) {
                faults << widget->objectName() + QStringLiteral(" leaves ") + parent->objectName();
            }
            for (QWidget* other : children) {
                // Comparing the pointers reports each pair once and keeps a widget from being held
                // against itself. Widgets that merely touch do not intersect: one 10 wide at x = 0
                // ends at 9, and its neighbour may start at 10.
                if (widget < other && widget->geometry().intersects(other->geometry())) {
                    faults << widget->objectName() + QStringLiteral(" overlaps ") + other->objectName();
                }
            }
        }
        return faults;
    }

private slots:
    void initTestCase() { QApplication::setApplicationDisplayName(ui::ApplicationTitle); }

    // Shared by the data functions of the tests that run once per language; the row's name is the
    // language code. Tests that also cover English add an "en" row of their own after these.
    void languagesData() {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages()) QTest::newRow(qPrintable(language)) << language;
    }

    void everyTextIsTranslatedWithItsPlaceholdersAndOneAccelerator_data() { languagesData(); }
    void everyTextIsTranslatedWithItsPlaceholdersAndOneAccelerator() {
        QFETCH(QString, language);
#ifdef Q_OS_WIN
        QSKIP("The translation sources are checked on the build machine");
#endif
        const QList<TMessage> messages =
            ReadTs(QStringLiteral(ZEMBRIT_TRANSLATIONS_DIR "/zembrit_editor_%1.ts").arg(language));
        // Without this check, a missing or unreadable file would give no messages, hence no
        // faults, and the test would pass.
        QVERIFY(messages.size() > 100);
        QStringList faults;
        for (const TMessage& message : messages) {
            const QString where = message.context + QStringLiteral(": ") + message.source.left(60);
            if (message.unfinished) faults << QStringLiteral("unfinished: ") + where;
            for (const QString& translation : message.translations) {
                if (translation.trimmed().isEmpty()) {
                    faults << QStringLiteral("empty: ") + where;
                    // An empty text would fail the placeholder and accelerator checks as well; one
                    // fault for it is enough.
                    continue;
                }
                QStringList expected = Placeholders(message.source);
                // A numerus form may leave the number out ("one record").
                if (message.translations.size() > 1 || message.source.contains(QStringLiteral("%n"))) {
                    expected.removeAll(QStringLiteral("%n"));
                }
                // Taken out here too, so that a form which keeps the number still matches. The
                // source "%n of %1" expects just "%1", and both "%n of %1" and "one of %1" yield
                // that.
                QStringList found = Placeholders(translation);
                found.removeAll(QStringLiteral("%n"));
                if (found != expected) faults << QStringLiteral("placeholders: ") + where + QStringLiteral(" -> ") + translation;
                // Only the number of accelerators has to agree, since each language picks its own
                // letter: "&View" and "E&xibir" have one each.
                if (Accelerators(message.source).size() != Accelerators(translation).size()) {
                    faults << QStringLiteral("accelerator: ") + where + QStringLiteral(" -> ") + translation;
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void theUsersFirstLanguageThatTheWindowSpeaksIsTaken_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("taken");
        QTest::newRow("German") << QStringList{"de-DE"} << "de";
        // No Austrian text is needed: the region is dropped and plain German serves.
        QTest::newRow("Austrian German") << QStringList{"de-AT", "de"} << "de";
        QTest::newRow("Mexican Spanish") << QStringList{"es-MX"} << "es";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        // Here the region does matter: Brazilian Portuguese is not offered to a reader from
        // Portugal, whereas Mexico gets the one Spanish there is.
        QTest::newRow("European Portuguese") << QStringList{"pt-PT"} << "";
        QTest::newRow("Japanese, underscore") << QStringList{"ja_JP"} << "ja";
        // A language the window lacks is passed over and the next in the list is tried.
        QTest::newRow("Dutch, then French") << QStringList{"nl-NL", "fr-FR"} << "fr";
        // English counts as spoken and ends the search, so the German after it is not reached.
        QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("Chinese") << QStringList{"zh-CN"} << "";
        QTest::newRow("none") << QStringList{} << "";
    }
    void theUsersFirstLanguageThatTheWindowSpeaksIsTaken() {
        QFETCH(QStringList, languages);
        QFETCH(QString, taken);
        QCOMPARE(ui::LanguageFor(languages), taken);
    }

    // The libraries' own texts (errors, the ROM judgement's doubts) in the
    // window's language, their values in place.
    void theLibrariesTextsAreShownInTheLanguage_data() {
        // Each row lists its texts in the order the test gathers them: the file error, the two
        // clipboard errors, the ROM's doubts and the table error. A text added there needs its
        // place in every row.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("en") << "" << QStringList{"File not found", "the clipboard holds 2 lines, not 1 line of 8 numbers",
                                                 "Speed must be 0 to 11, not 12",
                                                 "it has no iNES header; all 128 stats are 0",
                                                 "t.csv: line 2, column 1: no team is named \"Ninja\""};
        QTest::newRow("de") << "de" << QStringList{"Datei nicht gefunden", "die Zwischenablage enthält 2 Zeilen, nicht 1 Zeile mit je 8 Zahlen",
                                                   "Speed muss 0 bis 11 sein, nicht 12",
                                                   "es hat keinen iNES-Header; alle 128 Attribute sind 0",
                                                   "t.csv: Zeile 2, Spalte 1: kein Team heißt \"Ninja\""};
        QTest::newRow("ja") << "ja" << QStringList{"ファイルが見つかりません", "クリップボードには 2 行 ありますが、8 個の数の行が 1 行 必要です",
                                                   "Speed は 0 から 11 でなければなりません。12 ではありません",
                                                   "iNES ヘッダーがありません、128 個の能力値がすべて 0 です",
                                                   "t.csv: 2 行 1 列: \"Ninja\" という名前のチームはありません"};
    }
    void theLibrariesTextsAreShownInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        const ui::TTranslations translations(language);
        // The list grows only through what is thrown or returned below. If a parser accepted its
        // bad input, its text would be absent and the final comparison would fail.
        QStringList shown{ui::ErrorText(file_io::EInOutError(file_io::ErrFileNotFound))};
        // One record is to be filled. The first text has two lines for it; the second has one
        // line, whose sixth number, Speed, is 12 where 11 is the most.
        for (const char* clipboard : {"1 2 3 4 5 6 7 8\n1 2 3 4 5 6 7 8", "1 2 3 4 5 12 7 8"}) {
            try {
                table::ParsePastedRecords(clipboard, std::vector<table::TRecordValues>(1));
            } catch (const table::EPasteError& error) {
                shown << ui::Translated(error.Message());
            }
        }
        // A zeroed header and a zeroed table raise two doubts at once, which also tests how a
        // sequence of messages is joined in each language.
        roster::TInesHeader noHeader{};
        shown << ui::Translated(roster::CheckRom(noHeader, roster::TStatsTable{}).DoubtsText());
        try {
            table::ParseTable("team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\nNinja,1,1,1,1,1,1,1,1,1\n",
                              "t.csv", roster::TStatsTable{});
        } catch (const table::ETableError& error) {
            shown << ui::ErrorText(error);
        }
        QCOMPARE(shown, texts);
    }

    // The menus, a question's buttons (Qt's own) and About speak the language.
    void theWindowSpeaksEachLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("languageLine");
        QTest::newRow("en") << "" << QStringList{"&File", "&Edit", "&View", "&Help"} << "Cancel" << "Language: English";
        QTest::newRow("es") << "es" << QStringList{"&Archivo", "&Editar", "&Ver", "Ay&uda"} << "Cancelar" << "Idioma: Español";
        QTest::newRow("pt_BR") << "pt_BR" << QStringList{"&Arquivo", "&Editar", "E&xibir", "Aj&uda"} << "Cancelar"
                               << "Idioma: Português (Brasil)";
        // French sets a no-break space before the colon, written as an escape because it looks
        // like a plain space in an editor; a plain one would not compare equal.
        QTest::newRow("fr") << "fr" << QStringList{"&Fichier", "É&dition", "Affic&hage", "&Aide"} << "Annuler"
                            << "Langue\u00a0: Français";
        QTest::newRow("de") << "de" << QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"} << "Abbrechen"
                            << "Sprache: Deutsch";
        // Japanese captions keep the English letter in brackets after the word, as kana and kanji
        // cannot serve as accelerator keys.
        QTest::newRow("ja") << "ja" << QStringList{"ファイル(&F)", "編集(&E)", "表示(&V)", "ヘルプ(&H)"} << "キャンセル"
                            << "言語: 日本語";
    }
    void theWindowSpeaksEachLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, menus);
        QFETCH(QString, cancel);
        QFETCH(QString, languageLine);
        // Declared before the form, so that the form's texts are set in this language and the
        // translations outlive it.
        const ui::TTranslations translations(language);
        TMainForm form;
        QStringList titles;
        for (QAction* action : form.MainMenu->actions()) titles << action->text();
        QCOMPARE(titles, menus);
        // The button's text comes from Qt's own catalogue, not the program's, so this fails if
        // only the program's translation is in place.
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
        QVERIFY2(ui::AboutText().endsWith(languageLine), qPrintable(ui::AboutText()));
    }

    void everyMenuHasUniqueAccelerators_data() { languagesData(); QTest::newRow("en") << QString(); }
    void everyMenuHasUniqueAccelerators() {
        QFETCH(QString, language);
        const ui::TTranslations translations(language);
        TMainForm form;
        // The menu bar is checked like a menu, and findChildren also reaches the menus nested in
        // others. The letters start afresh for each, since two different menus may share one.
        QList<QWidget*> menus{form.MainMenu};
        for (QMenu* menu : form.MainMenu->findChildren<QMenu*>()) menus << menu;
        QStringList faults;
        for (QWidget* menu : menus) {
            QStringList letters;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                for (const QString& letter : Accelerators(action->text())) {
                    if (letters.contains(letter)) faults << menu->objectName() + QStringLiteral(": ") + action->text();
                    letters << letter;
                }
            }
        }
        // Each dialog's labels and choices share one window.
        const auto dialogFaults = [&faults](const QString& name, const QWidget& dialog) {
            // All the controls of a dialog share one list, as their accelerators work at the same
            // time. A control that is neither a label nor a button leaves the text empty and adds
            // nothing.
            QStringList letters;
            for (QWidget* control : dialog.findChildren<QWidget*>()) {
                QString text;
                if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
                if (auto* button = qobject_cast<QAbstractButton*>(control)) text = button->text();
                for (const QString& letter : Accelerators(text)) {
                    if (letters.contains(letter)) faults << name + QStringLiteral(": ") + text;
                    letters << letter;
                }
            }
        };
        // The dialogs are only built, never shown, and each lives until its call ends. The
        // callbacks they ask for can therefore be empty.
        dialogFaults(QStringLiteral("Adjust Stats"), ui::TAdjustStatsDialog(roster::TStatsTable{}, 0, 0, nullptr));
        dialogFaults(QStringLiteral("Apply Patches"), ui::TApplyPatchesDialog({}, QStringLiteral("rom.nes"), {}, nullptr));
        const roster::TRomDocument document;
        dialogFaults(QStringLiteral("Roster Overview"),
                     ui::TRosterOverview(document, [](const text::TMessage&, const roster::TStatsTable&) {}, [](int, int) {},
                                         QString(), nullptr));
        dialogFaults(QStringLiteral("Preferences"),
                     ui::TPreferencesDialog(ui::TPreferences(), QStringLiteral("/backups"), [] {}, nullptr));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The form keeps its fixed size and places: each caption, button text,
    // group title and team name must fit where the form puts it.
    void everyCaptionFitsItsPlace_data() { languagesData(); QTest::newRow("en") << QString(); }
    void everyCaptionFitsItsPlace() {
        QFETCH(QString, language);
        const ui::TTranslations translations(language);
        TMainForm form;
        form.show();
        // Sizes are measured only once the window is on screen, when style and layout have
        // settled.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStringList faults;
        for (QGroupBox* group : form.findChildren<QGroupBox*>()) {
            faults << Collisions(group);
            const int title = group->fontMetrics().horizontalAdvance(group->title());
            // The title needs 16 pixels beyond its own text: a group 100 wide takes a title of up
            // to 84.
            if (title + 16 > group->width()) faults << group->objectName() + QStringLiteral(" title: ") + group->title();
        }
        for (QPushButton* button : form.findChildren<QPushButton*>()) {
            // A size hint wider than the button means that its text would be cut.
            if (button->sizeHint().width() > button->width()) {
                faults << button->objectName() + QStringLiteral(": ") + button->text();
            }
        }
        for (QLabel* label : form.findChildren<QLabel*>()) {
            if (label->sizeHint().width() > label->width()) faults << label->objectName() + QStringLiteral(": ") + label->text();
        }
        QComboBox* teams = form.TeamSelect;
        // Every team's name is measured, not just the one shown. With an icon 24 wide, a box of
        // 160 takes a name of up to 100 (100 + 24 + 36).
        for (int team = 0; team < teams->count(); ++team) {
            // The text beside the mark's icon, inside the frame and the arrow.
            const int needed = teams->fontMetrics().horizontalAdvance(teams->itemText(team)) + teams->iconSize().width() + 36;
            if (needed > teams->width()) faults << QStringLiteral("TeamSelect: ") + teams->itemText(team);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The Roster Overview, Apply Patches and Preferences in each language,
    // at the size they open with: no caption, button, header or column
    // title is cut.
    void everyWindowsCaptionsFit_data() { languagesData(); QTest::newRow("en") << QString(); }
    void everyWindowsCaptionsFit() {
        QFETCH(QString, language);
        const ui::TTranslations translations(language);
        QStringList faults;
        const auto check = [&faults](const QString& name, QWidget& window) {
            window.show();
            // On failure this leaves the lambda, not the test, so the windows after this one are
            // still checked.
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            for (QLabel* label : window.findChildren<QLabel*>()) {
                // Labels that wrap can grow downwards, so their width hint proves nothing; rich
                // text, told by its '<', is skipped as well.
                if (!label->isVisible() || label->wordWrap() || label->text().contains(u'<')) continue;
                if (label->sizeHint().width() > label->width()) {
                    faults << name + QStringLiteral(" label: ") + label->text();
                }
            }
            for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
                if (button->isVisible() && button->sizeHint().width() > button->width()) {
                    faults << name + QStringLiteral(" button: ") + button->text();
                }
            }
            for (QHeaderView* header : window.findChildren<QHeaderView*>()) {
                if (!header->isVisible() || header->orientation() != Qt::Horizontal) continue;
                for (int section = 0; section < header->count(); ++section) {
                    const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
                    int widest = 0;
                    // A title may be broken over several lines, and the widest of them decides how
                    // much room the column needs.
                    for (const QString& line : text.split(u'\n')) widest = std::max(widest, header->fontMetrics().horizontalAdvance(line));
                    // The text and its margins (the sort arrow goes above it).
                    const int needed = widest + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin);
                    if (needed > header->sectionSize(section)) faults << name + QStringLiteral(" column: ") + text;
                }
            }
        };
        roster::TRomDocument document;
        // The overview and the patch dialog get a whole ROM to work on, so that they are measured
        // with contents rather than empty.
        const testing_support::TBytes rom = testing_support::RomWithStats(testing_support::TypicalRomSize, testing_support::InRangeStats());
        document.Open("rom.nes", roster::RomContentsOfImage(rom));
        ui::TRosterOverview overview(document, [](const text::TMessage&, const roster::TStatsTable&) {}, [](int, int) {},
                                     QString(), nullptr);
        check(QStringLiteral("Roster Overview"), overview);
        testing_support::TBytes edited = rom;
        // The patch is made from the same ROM and a copy with the first byte of its first record
        // set to 99, so that it belongs to the ROM the dialog is given.
        edited[roster::RecordOffset(0, 0)] = 99;
        ui::TApplyPatchesDialog patches(rom, QStringLiteral("rom.nes"), {{"a.ips", patch::CreateIps(rom, edited)}}, nullptr);
        check(QStringLiteral("Apply Patches"), patches);
        ui::TPreferencesDialog preferences(ui::TPreferences(), QStringLiteral("/backups"), [] {}, nullptr);
        check(QStringLiteral("Preferences"), preferences);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
