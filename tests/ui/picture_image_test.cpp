/*
 * Builds small 24-bit bitmaps in memory, writes them to a temporary folder and loads them through
 * TImage, so that good, damaged, empty and missing files are all made by the test itself. The
 * damaged ones start as one valid 4 x 3 picture with a header field or the length changed, which
 * ties a refusal to that change. Errors come back as text through ErrorLoading, and the picture
 * held before a failed load is compared with the one held after it. The last test paints the
 * control on a white parent and reads single pixels.
 */
#include <QDir>
#include <QTest>
#include <QtEndian>
#include <fstream>

#include "ui/picture_file.h"
#include "tests/ui/system_text.h"
#include "ui/picture_image.h"
#include "tests/support/temp_dir.h"

using ui::EPictureError;
using ui::TImage;
using testing_support::TTempDir;

namespace {

// A 24-bit bottom-up bitmap; pixel (x, y) counts from the top-left corner.
QByteArray Bitmap(int width, int height, const std::function<QRgb(int, int)>& pixel) {
    // Bitmap rows are padded to a multiple of 4 bytes: a width of 4 gives 12 bytes with no
    // padding, a width of 1 gives 3 rounded up to 4. The padding stays zero from the fill below.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    QByteArray bytes(54 + rowBytes * height, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian<quint32>(v, bytes.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian<quint16>(v, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<quint32>(bytes.size()));
    // The pixels follow the 14-byte file header and the 40-byte info header, hence 54. Fields are
    // written little-endian whatever the machine, and those not set here stay zero, which for the
    // compression field means plain uncompressed pixels.
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<quint32>(width));
    put32(22, static_cast<quint32>(height));
    put16(26, 1);
    put16(28, 24);
    for (int y = 0; y < height; ++y) {
        // A positive height means that the bottom row is stored first. For a height of 3 and
        // 12-byte rows, y = 0 lands at 54 + 2 * 12 = 78 and y = 2 at 54.
        char* row = bytes.data() + 54 + (height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const QRgb c = pixel(x, y);
            row[x * 3] = static_cast<char>(qBlue(c));
            row[x * 3 + 1] = static_cast<char>(qGreen(c));
            row[x * 3 + 2] = static_cast<char>(qRed(c));
        }
    }
    return bytes;
}

QByteArray TwoColourBitmap() {
    // The one red pixel is away from the edges, so the bottom-left corner (0, 2) is green, the
    // colour the drawing test expects to be left out. The file comes to 54 + 3 * 12 = 90 bytes.
    return Bitmap(4, 3, [](int x, int y) { return (x == 1 && y == 1) ? qRgb(200, 0, 0) : qRgb(0, 128, 0); });
}

void Write(const std::string& path, const QByteArray& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are out of its
    // buffer before a test loads the file.
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

// Turns a load into a comparable value: the message of an EPictureError, or a null string when
// nothing is thrown. An exception of another type passes through and fails the test.
QString ErrorLoading(TImage& image, const QString& path) {
    try {
        image.LoadFromFile(path);
    } catch (const EPictureError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

}  // namespace

class PictureImageTest : public QObject {
    Q_OBJECT

private slots:
    void badFilesReportTheirErrorAndKeepThePreviousPicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QByteArray noMagic = TwoColourBitmap();
        noMagic[0] = 'X';
        QByteArray twoPlanes = TwoColourBitmap();
        twoPlanes[26] = 2;
        QByteArray huge = TwoColourBitmap();
        // Width is at offset 18 and height at 22. Both fit a 32-bit field, but their product,
        // 10,000,000,000 pixels, does not.
        qToLittleEndian<qint32>(100000, huge.data() + 18);
        qToLittleEndian<qint32>(100000, huge.data() + 22);
        QByteArray negativeWidth = TwoColourBitmap();
        qToLittleEndian<qint32>(-4, negativeWidth.data() + 18);
        // 60 bytes are the whole header and 6 bytes of pixels, two of the twelve, so the header
        // passes and the read of the pixels runs out.
        const QByteArray cutShort = TwoColourBitmap().left(60);
        QByteArray offsetPastEnd = TwoColourBitmap();
        qToLittleEndian<quint32>(1u << 30, offsetPastEnd.data() + 10);

        QTest::newRow("10 bytes") << "short.bmp" << QByteArray(10, 'B') << "Stream read error";
        QTest::newRow("no BM") << "magic.bmp" << noMagic << "Bitmap image is not valid";
        QTest::newRow("two planes") << "planes.bmp" << twoPlanes << "Bitmap image is not valid";
        QTest::newRow("100000 x 100000") << "huge.bmp" << huge << "Bitmap image is not valid";
        QTest::newRow("negative width") << "neg.bmp" << negativeWidth << "Bitmap image is not valid";
        QTest::newRow("pixel data cut short") << "cut.bmp" << cutShort << "Stream read error";
        QTest::newRow("pixel data past the end") << "past.bmp" << offsetPastEnd << "Stream read error";
        // The content is a valid bitmap, so the extension is what gets this file refused.
        QTest::newRow("unknown extension") << "face.png" << TwoColourBitmap()
                                           << "Unknown picture file extension (.png)";
        QTest::newRow("metafile") << "face.wmf" << QByteArray("x")
                                  << "Unknown picture file extension (.wmf)";
    }
    void badFilesReportTheirErrorAndKeepThePreviousPicture() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        TTempDir dir;
        Write(dir.File("good.bmp"), TwoColourBitmap());
        Write(dir.File(name.toStdString()), content);
        TImage image;
        image.LoadFromFile(QString::fromStdString(dir.File("good.bmp")));
        const QImage before = image.Picture();

        QCOMPARE(ErrorLoading(image, QString::fromStdString(dir.File(name.toStdString()))), message);
        QCOMPARE(image.Picture(), before);
    }

    void aMissingFileNamesItsFullPathAndTheReason() {
        TTempDir dir;
        TImage image;
        const QString path = QString::fromStdString(dir.File("missing.bmp"));
        QCOMPARE(ErrorLoading(image, path),
                 QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), MissingFileReason));
        QVERIFY(image.Picture().isNull());
    }

    void anEmptyFileGivesAnEmptyPicture() {
        TTempDir dir;
        Write(dir.File("good.bmp"), TwoColourBitmap());
        Write(dir.File("empty.bmp"), {});
        TImage image;
        // A picture is loaded first so that a null one afterwards shows that the empty file
        // replaced it. The empty file must not throw, unlike the 10-byte one above.
        image.LoadFromFile(QString::fromStdString(dir.File("good.bmp")));
        image.LoadFromFile(QString::fromStdString(dir.File("empty.bmp")));
        QVERIFY(image.Picture().isNull());
    }

    void theBottomLeftColourIsTransparentAndTheRestDrawnAtItsOwnSize() {
        TTempDir dir;
        // The upper-case extension has to be accepted just as .bmp is in the other tests.
        Write(dir.File("face.BMP"), TwoColourBitmap());
        QWidget parent;
        parent.setStyleSheet("background: white");
        parent.resize(40, 40);
        auto* image = new TImage(&parent);
        // The control is larger than the 4 x 3 picture, so the point (10, 10) checked below is
        // inside the control but beyond the picture.
        image->setGeometry(5, 5, 23, 31);
        image->LoadFromFile(QString::fromStdString(dir.File("face.BMP")));

        QCOMPARE(image->Picture().size(), QSize(4, 3));
        const QImage shot = parent.grab().toImage();
        QCOMPARE(shot.pixel(5 + 1, 5 + 1), qRgb(200, 0, 0));       // drawn from the top-left
        QCOMPARE(shot.pixel(5 + 0, 5 + 0), qRgb(255, 255, 255));   // background colour left out
        QCOMPARE(shot.pixel(5 + 10, 5 + 10), qRgb(255, 255, 255)); // no stretching
    }
};

QTEST_MAIN(PictureImageTest)
#include "picture_image_test.moc"
