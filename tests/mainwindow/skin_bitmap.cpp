// The skin bitmap that the program carries, against its table of colours.
#include "SkinImage.h"
#include "UnitFace.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

#include <cstdlib>

namespace {

constexpr QRgb kFuchsia = qRgb(255, 0, 255);

QImage programSkin()
{
    TFrmFace face(nullptr);
    return face.ImageFace;
}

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
        const auto field32 = [&](int offset) { return qFromLittleEndian<qint32>(bytes.constData() + offset); };
        const auto field16 = [&](int offset) { return qFromLittleEndian<quint16>(bytes.constData() + offset); };
        QCOMPARE(field32(18), 100);
        QCOMPARE(field32(22), 50); // positive: bottom-up
        QCOMPARE(field16(28), 24);
        QCOMPARE(field32(30), 0); // BI_RGB
        QCOMPARE(skin.size(), QSize(100, 50));
    }

    void rowsHaveTheirOutlineAndFill_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QColor>("outline"); // invalid in the corner rows
        QTest::addColumn<QColor>("fill");
        const QColor corner;
        const struct {
            int first, last;
            QColor outline, fill;
        } rows[] = {
            {0, 0, corner, {112, 143, 148}},         {1, 1, corner, {173, 217, 234}},
            {2, 2, corner, {168, 212, 231}},         {3, 3, corner, {162, 207, 227}},
            {4, 4, corner, {151, 201, 219}},         {5, 5, {127, 155, 161}, {143, 193, 211}},
            {6, 6, {113, 143, 152}, {131, 186, 205}}, {7, 7, {113, 143, 152}, {119, 178, 197}},
            {8, 8, {110, 143, 147}, {107, 169, 190}}, {9, 9, {110, 143, 147}, {98, 162, 181}},
            {10, 10, {110, 143, 147}, {90, 155, 175}}, {11, 11, {112, 143, 148}, {81, 150, 171}},
            {12, 12, {110, 143, 147}, {74, 146, 168}}, {13, 13, {110, 143, 147}, {71, 145, 168}},
            {14, 14, {113, 143, 152}, {18, 118, 148}}, {15, 15, {112, 144, 144}, {18, 118, 148}},
            {16, 16, {110, 143, 147}, {18, 118, 148}}, {17, 17, {112, 143, 148}, {18, 118, 148}},
            {18, 18, {110, 143, 147}, {24, 120, 150}}, {19, 19, {112, 143, 148}, {33, 127, 155}},
            {20, 20, {112, 143, 148}, {46, 133, 162}}, {21, 21, {112, 143, 148}, {62, 145, 171}},
            {22, 22, {110, 143, 147}, {77, 157, 179}}, {23, 23, {110, 143, 147}, {95, 167, 192}},
            {24, 24, {112, 143, 148}, {112, 179, 201}}, {25, 25, {124, 153, 159}, {129, 189, 211}},
            {26, 26, {124, 153, 159}, {146, 200, 219}}, {27, 36, {124, 153, 159}, Qt::white},
            {37, 37, {113, 143, 146}, Qt::white},     {38, 38, {108, 143, 150}, Qt::white},
            {39, 39, {110, 143, 149}, Qt::white},     {40, 40, {109, 143, 146}, Qt::white},
            {41, 41, {110, 143, 149}, Qt::white},     {42, 42, {110, 143, 149}, {206, 217, 221}},
            {43, 43, {115, 146, 152}, {209, 220, 222}}, {44, 44, {128, 159, 162}, {212, 221, 225}},
            {45, 45, corner, {217, 222, 225}},        {46, 46, corner, {221, 225, 228}},
            {47, 47, corner, {223, 228, 229}},        {48, 48, corner, {227, 230, 231}},
            {49, 49, corner, {110, 143, 149}},
        };
        for (const auto& row : rows)
            QTest::addRow("rows %d-%d", row.first, row.last) << row.first << row.last << row.outline << row.fill;
    }

    void rowsHaveTheirOutlineAndFill()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QColor, outline);
        QFETCH(QColor, fill);
        for (int y = first; y <= last; ++y) {
            for (int x = 16; x <= 86; ++x)
                QCOMPARE(skin.pixelColor(x, y), fill);
            if (!outline.isValid())
                continue;
            QCOMPARE(skin.pixelColor(0, y), outline);
            QCOMPARE(skin.pixelColor(99, y), outline);
            for (int x : {1, 2, 3, 4, 15, 87, 96, 97, 98})
                QVERIFY2(farthestChannel(skin.pixel(x, y), fill.rgb()) <= 5, qPrintable(QString::number(x)));
        }
    }

    void cornersHaveTheirPixels_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("fuchsiaColumns");
        QTest::addColumn<QList<QColor>>("inward"); // the pixels after the fuchsia ones
        QTest::newRow("0") << 0 << 5 << QList<QColor>{{133, 159, 169}, {121, 152, 158}, {112, 143, 148}};
        QTest::newRow("1") << 1 << 3 << QList<QColor>{{130, 161, 172}, {144, 171, 177}, {174, 210, 221}};
        QTest::newRow("2") << 2 << 2 << QList<QColor>{{117, 147, 153}, {174, 210, 221}};
        QTest::newRow("3") << 3 << 1 << QList<QColor>{{133, 159, 169}};
        QTest::newRow("4") << 4 << 1 << QList<QColor>{{150, 176, 180}, {164, 205, 216}};
        QTest::newRow("45") << 45 << 1 << QList<QColor>{{128, 159, 162}};
        QTest::newRow("46") << 46 << 1 << QList<QColor>{{128, 159, 162}};
        QTest::newRow("47") << 47 << 2 << QList<QColor>{{128, 159, 162}, {217, 221, 223}};
        QTest::newRow("48") << 48 << 3 << QList<QColor>{{128, 159, 162}, {128, 159, 162}, {219, 225, 229}};
        QTest::newRow("49") << 49 << 5
                            << QList<QColor>{{128, 159, 162}, {123, 153, 160}, {113, 143, 146}, {110, 143, 149}};
    }

    void cornersHaveTheirPixels()
    {
        QFETCH(int, row);
        QFETCH(int, fuchsiaColumns);
        QFETCH(QList<QColor>, inward);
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
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 50; ++x)
                QCOMPARE(skin.pixel(99 - x, y), skin.pixel(x, y));
        }
    }

    void generatorStillMakesTheCheckedInBitmap()
    {
        QCOMPARE(paintSkinImage(), skin.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_GUILESS_MAIN(SkinBitmap)
#include "skin_bitmap.moc"
