/*
 * Turns a bitmap or icon file into a QImage, choosing the decoder by the suffix. LoadPictureFile
 * lets an empty file through as a null image and sends a bitmap through CheckBitmapHeaders before
 * Decode hands the same open file to Qt; an icon goes straight to Decode. Each check that fails
 * throws EPictureError with its text already translated.
 */
#include "ui/picture_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace ui {
namespace {

// The macro only marks the text for translation; the lookup happens in Translated, whose context
// has to be the same "Pictures".
const char* const StreamReadError = QT_TRANSLATE_NOOP("Pictures", "Stream read error");
const char* const BitmapNotValid = QT_TRANSLATE_NOOP("Pictures", "Bitmap image is not valid");

QString Translated(const char* text) {
    return QCoreApplication::translate("Pictures", text);
}

constexpr qint64 FileHeaderSize = 14;
constexpr quint32 CoreHeaderSize = 12;  // the old OS/2 header: 16-bit sizes
constexpr quint32 InfoHeaderSize = 40;

enum : quint32 { BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitfields = 3 };

QByteArray ReadExactly(QFile& file, qint64 count) {
    QByteArray bytes = file.read(count);
    if (bytes.size() != count) {
        throw EPictureError(Translated(StreamReadError));
    }
    return bytes;
}

// There is no bounds check, so the caller must have read enough: the furthest read in the long
// header ends at byte 16 of at least 36, in the short one at byte 8 of 8.
template <typename T>
T LittleEndianAt(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<T>(bytes.constData() + at);
}

// Checks the headers the way a careful reader must before trusting them.
void CheckBitmapHeaders(QFile& file) {
    const QByteArray fileHeader = ReadExactly(file, FileHeaderSize);
    if (!fileHeader.startsWith("BM")) {
        throw EPictureError(Translated(BitmapNotValid));
    }
    const quint32 pixelDataOffset = LittleEndianAt<quint32>(fileHeader, 10);
    const quint32 headerSize = LittleEndianAt<quint32>(ReadExactly(file, 4), 0);
    // This also guards the subtraction below: a size of 0 would wrap to 4294967292 bytes, and 1024
    // caps what is read.
    if (headerSize != CoreHeaderSize && (headerSize < InfoHeaderSize || headerSize > 1024)) {
        throw EPictureError(Translated(BitmapNotValid));
    }
    // The size field's 4 bytes are already consumed, so the offsets below count from just after
    // it.
    const QByteArray header = ReadExactly(file, headerSize - 4);
    qint64 width, height;
    quint16 planes, bitsPerPixel;
    quint32 compression = BiRgb;
    if (headerSize == CoreHeaderSize) {
        width = LittleEndianAt<quint16>(header, 0);
        height = LittleEndianAt<quint16>(header, 2);
        planes = LittleEndianAt<quint16>(header, 4);
        bitsPerPixel = LittleEndianAt<quint16>(header, 6);
    } else {
        width = LittleEndianAt<qint32>(header, 0);
        height = LittleEndianAt<qint32>(header, 4);  // negative: rows stored top-down
        planes = LittleEndianAt<quint16>(header, 8);
        bitsPerPixel = LittleEndianAt<quint16>(header, 10);
        compression = LittleEndianAt<quint32>(header, 12);
    }
    // In 64 bits even -2147483648 can be negated without overflow.
    height = height < 0 ? -height : height;
    const bool knownDepth = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 ||
                            bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
    // Both limits are needed: 16384 by 16384 passes per side but is four times the allowed total,
    // while 8192 by 8192 just fits.
    if (planes != 1 || !knownDepth || compression > BiBitfields || width <= 0 || height <= 0 ||
        width > MaxBitmapSide || height > MaxBitmapSide || width * height > MaxBitmapPixels) {
        throw EPictureError(Translated(BitmapNotValid));
    }
    const qint64 dataStart = pixelDataOffset;
    // Pixel data may not overlap the headers; with a 40-byte header it starts at 54 or later.
    if (dataStart < FileHeaderSize + headerSize) {
        throw EPictureError(Translated(BitmapNotValid));
    }
    // Run-length data has no size known in advance; the decoder bounds it.
    const bool runLength = compression == BiRle8 || compression == BiRle4;
    // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, which take 3 units,
    // or 12 bytes.
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const qint64 dataEnd = dataStart + (runLength ? 0 : rowBytes * height);
    if (dataEnd > file.size()) {
        throw EPictureError(Translated(StreamReadError));
    }
}

QImage Decode(QFile& file, const char* format) {
    QImageReader reader(&file, format);
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull()) {
        throw EPictureError(Translated(BitmapNotValid));
    }
    return image;
}

}  // namespace

EPictureError::EPictureError(const QString& message) : std::runtime_error(message.toStdString()) {}

QImage LoadPictureFile(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension != u"bmp" && extension != u"ico") {
        throw EPictureError(QCoreApplication::translate("Pictures", "Unknown picture file extension (.%1)")
                                .arg(QFileInfo(path).suffix()));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EPictureError(QCoreApplication::translate("Pictures", "Cannot open file \"%1\". %2")
                                .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), file.errorString()));
    }
    // Tested before the header check, which would report an empty bitmap as a read error.
    if (file.size() == 0) {
        return QImage();
    }
    if (extension == u"ico") {
        return Decode(file, "ico");
    }
    CheckBitmapHeaders(file);
    // The check leaves the position behind the headers, but the decoder has to start at the first
    // byte.
    file.seek(0);
    return Decode(file, "bmp");
}

}  // namespace ui
