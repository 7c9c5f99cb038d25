// Draws the Roster Overview of a ROM into a PNG, as the README shows it:
// the editor's own window, without a display (Qt's offscreen platform),
// compared with an original so that its marks show.
// Usage: make_overview_screenshot ROM ORIGINAL OUT.png [system|light|dark] [LANGUAGE]
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <cstdio>

#include "roster/stats_io.h"
#include "ui/main.h"
#include "ui/preferences/theme.h"
#include "ui/translations.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: make_overview_screenshot ROM ORIGINAL OUT.png [system|light|dark] [LANGUAGE]\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString theme = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("light");
    const ui::TTranslations translations(argc > 5 ? QString::fromLocal8Bit(argv[5]) : QString());
    TMainForm form(QStringLiteral(ZEMBRIT_IMAGE_FOLDER));
    // As Preferences would set it, whatever the user's settings say; the
    // form follows the palette it brings.
    ui::ApplyTheme(theme == QLatin1String("dark")    ? ui::TTheme::Dark
                   : theme == QLatin1String("light") ? ui::TTheme::Light
                                                     : ui::TTheme::System);
    QApplication::processEvents();
    try {
        form.OpenRomFile(QString::fromLocal8Bit(argv[1]));
        const roster::TRomContents original = roster::ReadRomContents(argv[2]);
        // The comparison set directly: Compare With Original would also
        // remember it in the user's settings.
        form.findChild<ui::TRomSession*>()->Modify(ui::TSessionChange::Original, [&](roster::TRomDocument& document) {
            document.SetOriginal(original.Stats());
        });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_overview_screenshot: %s\n", error.what());
        return 1;
    }
    form.findChild<QAction*>(QStringLiteral("RosterOverviewAction"))->trigger();
    auto* overview = form.findChild<QWidget*>(QStringLiteral("RosterOverview"));
    if (auto* table = overview->findChild<QTableView*>()) table->sortByColumn(9, Qt::DescendingOrder);
    QApplication::processEvents();
    if (!overview->grab().save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "make_overview_screenshot: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
