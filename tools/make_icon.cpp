// Writes the program's icon as PNG files for installing:
// FOLDER/hicolor/NxN/apps/zembrit-editor.png for every size the desktop uses.
//
// Usage: make_icon FOLDER
#include <QDir>
#include <cstdio>

#include "ui/app_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon FOLDER\n");
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const int size : ui::AppIconSizes) {
        const QString apps = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
        if (!QDir().mkpath(apps) || !ui::AppIconImage(size).save(apps + QStringLiteral("/zembrit-editor.png"), "PNG")) {
            std::fprintf(stderr, "make_icon: cannot write into %s\n", qPrintable(apps));
            return 1;
        }
    }
    return 0;
}
