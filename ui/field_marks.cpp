/*
 * Chooses colours, notes and the team dot for marked fields. IsDarkPalette makes the choice
 * between the light and dark variant for all the colours here, so the marks switch together.
 */
#include "ui/field_marks.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace ui {

bool IsDarkPalette(const QPalette& palette) {
    // Lightness runs from 0 to 255, so a white field background counts as light and a black one as
    // dark.
    return palette.color(QPalette::Base).lightness() < 128;
}

// Each gives a contrast of at least 4.5 : 1 with the text drawn on it.
QColor KeptTextColour(const QPalette& palette) {
    return IsDarkPalette(palette) ? QColor(0xFF, 0x9A, 0x5C) : QColor(0xA0, 0x30, 0x00);
}

QString KeptNote(int stored) {
    return QCoreApplication::translate("TMainForm", "The file holds %1; it is kept unless you change this field").arg(stored);
}

QString OriginalNote(int original) {
    return QCoreApplication::translate("TMainForm", "original %1").arg(original);
}

QColor ChangedBaseColour(const QPalette& palette) {
    return IsDarkPalette(palette) ? QColor(0x1F, 0x3A, 0x5F) : QColor(0xCC, 0xE0, 0xFF);
}

QIcon ChangedTeamIcon(const QPalette& palette, bool changed) {
    constexpr int Size = 16;
    QPixmap dot(Size, Size);
    // A new pixmap's contents are undefined, so it is cleared even when no dot follows.
    dot.fill(Qt::transparent);
    if (changed) {
        QPainter painter(&dot);
        painter.setRenderHint(QPainter::Antialiasing);
        // Stronger than the fields' tint: a dot is small.
        painter.setPen(Qt::NoPen);
        painter.setBrush(IsDarkPalette(palette) ? QColor(0x8A, 0xB4, 0xF8) : QColor(0x1F, 0x5F, 0xBF));
        // The circle spans 3.5 to 12.5 both ways, which centres it in the 16 pixels.
        painter.drawEllipse(QRectF(3.5, 3.5, 9, 9));
    }
    return QIcon(dot);
}

}  // namespace ui
