// The skin bitmap that the program carries, against its table of colours.
#include "SkinImage.h"
#include "SkinTable.h"
#include "UnitFace.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

#include <cstdlib>

namespace {

// A parentless face is built and destroyed here. Its image is returned by value, so the tests keep
// the skin the program loads.
QImage programSkin()
{
    TFrmFace face(nullptr);
    return face.ImageFace;
}

// The largest difference over red, green and blue, with alpha ignored; for example, (10, 20, 30)
// against (13, 14, 30) gives 6.
int farthestChannel(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

class SkinBitmap : public QObject {
    Q_OBJECT

    QImage skin = programSkin();

private slots:
    void isAn24BitUncompressedBottomUpBitmapOf100By50()
    {
        QFile file(QStringLiteral(":/skin.bmp"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("BM"));
        // BMP header fields are little-endian: width at offset 18, height at 22, bits per pixel at
        // 28 and compression at 30.
        const auto field32 = [&](int offset) { return qFromLittleEndian<qint32>(bytes.constData() + offset); };
        const auto field16 = [&](int offset) { return qFromLittleEndian<quint16>(bytes.constData() + offset); };
        QCOMPARE(field32(18), 100);
        QCOMPARE(field32(22), 50); // positive: bottom-up
        QCOMPARE(field16(28), 24);
        QCOMPARE(field32(30), 0); // BI_RGB
        // The decoded skin must agree with the 100 x 50 size in the header.
        QCOMPARE(skin.size(), QSize(100, 50));
    }

    void rowsHaveTheirOutlineAndFill_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QColor>("outline"); // invalid in the corner rows
        QTest::addColumn<QColor>("fill");
        for (int row = 0; row < int(skinRows().size()); ++row)
            QTest::addRow("row %d", row) << row << skinRows()[std::size_t(row)].outline
                                         << skinRows()[std::size_t(row)].fill;
    }

    void rowsHaveTheirOutlineAndFill()
    {
        QFETCH(int, row);
        QFETCH(QColor, outline);
        QFETCH(QColor, fill);
        // Columns 16 to 86 must match the fill exactly, in every row including the corner rows.
        for (int x = 16; x <= 86; ++x)
            QCOMPARE(skin.pixelColor(x, row), fill);
        if (!outline.isValid())
            return;
        QCOMPARE(skin.pixelColor(0, row), outline);
        QCOMPARE(skin.pixelColor(99, row), outline);
        // These columns near the edges may differ from the fill by up to 5 in any channel.
        for (int x : {1, 2, 3, 4, 15, 87, 96, 97, 98})
            QVERIFY2(farthestChannel(skin.pixel(x, row), fill.rgb()) <= 5, qPrintable(QString::number(x)));
    }

    void cornersHaveTheirPixels_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("fuchsiaColumns");
        QTest::addColumn<QList<QColor>>("inward"); // the pixels after the fuchsia ones
        for (const SkinCornerRow& corner : skinCornerRows())
            QTest::addRow("%d", corner.row) << corner.row << corner.fuchsiaColumns << corner.inward;
    }

    void cornersHaveTheirPixels()
    {
        QFETCH(int, row);
        QFETCH(int, fuchsiaColumns);
        QFETCH(QList<QColor>, inward);
        // Corners are mirrored. With 3 fuchsia columns, columns 0-2 and 97-99 are fuchsia, and
        // inward[0] sits at columns 3 and 96.
        for (int x = 0; x < fuchsiaColumns; ++x) {
            QCOMPARE(skin.pixel(x, row), kFuchsia);
            QCOMPARE(skin.pixel(99 - x, row), kFuchsia);
        }
        for (int i = 0; i < inward.size(); ++i) {
            QCOMPARE(skin.pixelColor(fuchsiaColumns + i, row), inward[i]);
            QCOMPARE(skin.pixelColor(99 - fuchsiaColumns - i, row), inward[i]);
        }
        // Fuchsia only in the corners, only up to the listed columns.
        for (int x = fuchsiaColumns; x < 100 - fuchsiaColumns; ++x)
            QVERIFY(skin.pixel(x, row) != kFuchsia);
    }

    void halvesMirrorEachOther()
    {
        // Comparing x from 0 to 49 with 99 - x covers all 100 columns.
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 50; ++x)
                QCOMPARE(skin.pixel(99 - x, y), skin.pixel(x, y));
        }
    }

    void generatorStillMakesTheCheckedInBitmap()
    {
        // The painted image must equal the bitmap, converted to Format_RGB32, pixel for pixel, so
        // changing one without the other fails here.
        QCOMPARE(paintSkinImage(), skin.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_GUILESS_MAIN(SkinBitmap)
#include "skin_bitmap.moc"
