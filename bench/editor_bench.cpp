// The editor's commands, measured in a headless window with the real
// portraits: reading a ROM and showing the selected team (what "Load Rom"
// does once the dialog is answered), switching teams, and the whole click
// with the real open dialog answered at once; and the parts of start-up.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

#include "ui/main.h"
#include "roster/stats_io.h"
#include "ui/preferences/preferences.h"
#include "ui/team_select_box.h"
#include "ui/translations.h"

namespace {

// Two ROMs with different stats, so every load changes what the fields show.
QString BenchRom(int which) {
    const QString path = QStringLiteral("/tmp/zembrit-editor-bench-%1.nes").arg(which);
    if (!QFile::exists(path)) {
        QByteArray image(0x40010, '\0');
        // An iNES header like this game's, so the load asks nothing.
        image.replace(0, 7, QByteArray("NES\x1A\x08\x10\x10", 7));
        for (int i = 0; i < roster::RecordCount; ++i) {
            for (int stat = 0; stat < roster::StatsPerFighter; ++stat) {
                image[static_cast<qsizetype>(roster::StatOffsets[i]) + stat] =
                    static_cast<char>((i * 7 + stat * 3 + which * 5) % 11);
            }
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size()) {
            std::abort();
        }
    }
    return path;
}

QString Portraits() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../img/");
}

void BM_LoadStatsAndShowTeam(benchmark::State& state) {
    TMainForm form(Portraits());
    const std::string roms[2] = {BenchRom(0).toStdString(), BenchRom(1).toStdString()};
    int which = 0;
    for (auto _ : state) {
        form.OpenRomFile(QString::fromStdString(roms[which]));
        which ^= 1;
    }
}
BENCHMARK(BM_LoadStatsAndShowTeam)->Unit(benchmark::kMillisecond);

void BM_SwitchTeam(benchmark::State& state) {
    TMainForm form(Portraits());
    form.OpenRomFile(BenchRom(0));
    int team = 0;
    for (auto _ : state) {
        team = (team + 1) % roster::TeamCount;
        form.TeamSelect->setCurrentIndex(team);
        form.TeamSelectSelect(form.TeamSelect);
    }
}
BENCHMARK(BM_SwitchTeam)->Unit(benchmark::kMillisecond);

void BM_LoadButtonClickWithDialog(benchmark::State& state) {
    TMainForm form(Portraits());
    form.show();
    const QString roms[2] = {BenchRom(0), BenchRom(1)};
    int which = 0;
    for (auto _ : state) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(roms[which]);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        form.LoadButton->click();
        which ^= 1;
    }
}
BENCHMARK(BM_LoadButtonClickWithDialog)->Unit(benchmark::kMillisecond);

// The parts of start-up before the first frame: the preferences read from
// the settings (the language and theme chosen), a language's translations
// loaded, and the window with its menus built.
void BM_ReadPreferences(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui::LanguageChosen(ui::TPreferences::Read()));
    }
}
BENCHMARK(BM_ReadPreferences)->Unit(benchmark::kMicrosecond);

void BM_LoadTranslations(benchmark::State& state) {
    for (auto _ : state) {
        const ui::TTranslations translations(QStringLiteral("de"));
    }
}
BENCHMARK(BM_LoadTranslations)->Unit(benchmark::kMicrosecond);

void BM_BuildWindow(benchmark::State& state) {
    for (auto _ : state) {
        TMainForm form(Portraits());
        benchmark::DoNotOptimize(form.MainMenu);
    }
}
BENCHMARK(BM_BuildWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
