/*
 * Masks a picture's background by colour and paints the result; loading and masking work on a
 * local image, so an exception leaves the widget's picture untouched.
 */
#include "ui/picture_image.h"

#include <QPainter>

#include "ui/picture_file.h"

namespace ui {

QImage WithTransparentBackground(const QImage& picture) {
    if (picture.isNull()) {
        return picture;
    }
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    // QImage rows run from the top, so the last one is the bottom. Alpha is masked off so that
    // only colours are compared.
    const QRgb background = result.pixel(0, result.height() - 1) & RGB_MASK;
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((row[x] & RGB_MASK) == background) {
                row[x] = 0;
            }
        }
    }
    return result;
}

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::LoadFromFile(const QString& path) {
    QImage loaded = WithTransparentBackground(LoadPictureFile(path));
    picture_.swap(loaded);
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.drawImage(QPoint(0, 0), picture_);
}

}  // namespace ui
