// Draws the Randomize Stats dialog over a ROM into a PNG, as the README
// shows it: seed 4417, the teams balanced, HP between 80 and 200; without a
// display (Qt's offscreen platform).
// Usage: make_randomize_screenshot ROM OUT.png [LANGUAGE]
#include <QApplication>
#include <cstdio>

#include "roster/stats_io.h"
#include "ui/preferences/theme.h"
#include "ui/randomize/randomize_dialog.h"
#include "ui/translations.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: make_randomize_screenshot ROM OUT.png [LANGUAGE]\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const ui::TTranslations translations(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    ui::ApplyTheme(ui::TTheme::Light);
    roster::TStatsTable stats{};
    try {
        stats = roster::ReadRomContents(argv[1]).Stats();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_randomize_screenshot: %s\n", error.what());
        return 1;
    }
    ui::TRandomizeDialog dialog(stats, 0, 0, QStringLiteral("mode=balance;bounds=HP:80-200;tolerance=10"),
                                QStringLiteral("4417"), nullptr);
    dialog.show();
    QApplication::processEvents();
    if (!dialog.grab().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "make_randomize_screenshot: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
