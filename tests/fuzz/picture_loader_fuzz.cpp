// The portrait loader on any file: a picture within the size limits, an
// empty picture, or EPictureError. The first input byte picks the file's
// extension (.bmp or .ico); the rest is the file.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "ui/picture_file.h"

namespace {

int argc = 1;
char name[] = "picture_loader_fuzz";
char* argv[] = {name, nullptr};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QCoreApplication application(argc, argv);  // image format plugins load through it
    static QTemporaryDir folder;
    if (size < 1) {
        return 0;
    }
    const bool bitmap = data[0] % 2 == 0;
    const QString path =
        folder.filePath(bitmap ? QStringLiteral("p.bmp") : QStringLiteral("p.ico"));
    {
        std::ofstream file(path.toStdString(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    try {
        const QImage image = ui::LoadPictureFile(path);
        if (bitmap && (image.width() > ui::MaxBitmapSide || image.height() > ui::MaxBitmapSide)) {
            std::abort();
        }
    } catch (const ui::EPictureError&) {
    }
    return 0;
}
