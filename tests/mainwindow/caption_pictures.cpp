// The checked-in pictures of the caption bar and the branding strip.
#include "UnitFace.h"

#include <QCoreApplication>
#include <QImage>
#include <QSet>
#include <QTest>

namespace {

constexpr QRgb kFuchsia = 0xffff00ff;
constexpr QRgb kTeal = 0xff127694;

QImage load(const char* name)
{
    return QImage(QStringLiteral(":/") + QLatin1String(name)).convertToFormat(QImage::Format_ARGB32);
}

bool holds(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

class CaptionPictures : public QObject {
    Q_OBJECT

    // The title band's colour in each row, from the middle of the skin.
    QRgb band(int row) const { return FrmFace->ImageFace.pixel(50, row) | 0xff000000; }

private slots:
    void initTestCase() { FrmFace = new TFrmFace(QCoreApplication::instance()); }

    void sizesAndKeyColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("keyed"); // has fuchsia, bottom-left
        QTest::newRow("banner") << "Image1.png" << QSize(320, 79) << true;
        QTest::newRow("caption icon") << "Image2.png" << QSize(16, 16) << true;
        QTest::newRow("minimise at rest") << "BtnSysMin.Up.png" << QSize(25, 17) << false;
        QTest::newRow("minimise hot") << "BtnSysMin.Hot.png" << QSize(25, 17) << false;
        QTest::newRow("close at rest") << "BtnSysClose.Up.png" << QSize(43, 17) << false;
        QTest::newRow("close hot") << "BtnSysClose.Hot.png" << QSize(43, 17) << false;
    }

    void sizesAndKeyColours()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, keyed);
        const QImage image = load(qPrintable(name));
        QCOMPARE(image.size(), size);
        QVERIFY(!image.hasAlphaChannel() || !holds(image, 0));
        QCOMPARE(image.pixel(0, size.height() - 1) == kFuchsia, keyed);
        QCOMPARE(holds(image, kFuchsia), keyed);
    }

    // Rows 1-10 and 13-16 of the pictures at rest are the band's rows 2-11 and
    // 14-17 wherever neither the glyph nor a side line lies.
    void upPicturesShareTheBandsRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("rightSide");
        QTest::newRow("minimise") << "BtnSysMin.Up.png" << false;
        QTest::newRow("close") << "BtnSysClose.Up.png" << true;
    }

    void upPicturesShareTheBandsRows()
    {
        QFETCH(QString, name);
        QFETCH(bool, rightSide);
        const QImage up = load(qPrintable(name));
        const int last = up.width() - 1;
        for (int row : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16}) {
            int same = 0;
            for (int x = 0; x <= last; ++x)
                same += up.pixel(x, row) == band(row + 1);
            const int sides = row <= 10 ? 1 + int(rightSide) : 0;
            // At most a glyph's width of pixels differ besides the sides.
            QVERIFY2(same >= up.width() - sides - 11, qPrintable(QString::number(row)));
            if (row <= 10) {
                QVERIFY(up.pixel(0, row) != band(row + 1));
                QCOMPARE(up.pixel(last, row) != band(row + 1), rightSide);
            }
        }
    }

    void bottomFourRowsAreTeal_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"BtnSysMin.Up.png", "BtnSysMin.Hot.png", "BtnSysClose.Up.png", "BtnSysClose.Hot.png"})
            QTest::newRow(name) << name;
    }

    void bottomFourRowsAreTeal()
    {
        QFETCH(QString, name);
        const QImage image = load(qPrintable(name));
        for (int y = 13; y < 17; ++y) {
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y), kTeal);
        }
    }

    void imageListGreysAreGreyCopies_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("copy") << 0;
        QTest::newRow("cut") << 1;
        QTest::newRow("paste") << 2;
    }

    void imageListGreysAreGreyCopies()
    {
        QFETCH(int, index);
        const QImage strip = load("ImageList1.png");
        QCOMPARE(strip.size(), QSize(8 * 16, 16));
        const QImage colour = strip.copy(16 * index, 0, 16, 16);
        const QImage grey = strip.copy(16 * (index + 3), 0, 16, 16);
        QSet<int> levels;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb c = colour.pixel(x, y), g = grey.pixel(x, y);
                QCOMPARE(qAlpha(g), qAlpha(c));
                QVERIFY(qAlpha(c) == 0 || qAlpha(c) == 255); // a one-bit mask
                if (qAlpha(g) == 0)
                    continue;
                QCOMPARE(qRed(g), qGreen(g));
                QCOMPARE(qGreen(g), qBlue(g));
                levels << qRed(g);
                // Lighter colours give lighter greys.
                QCOMPARE(qRed(g), 64 + qGray(c) * 3 / 4);
            }
        }
        QVERIFY(levels.size() > 2);
    }

    void imageListMinimiseBarAndCloseCross()
    {
        const QImage strip = load("ImageList1.png");
        const QImage bar = strip.copy(16 * 6, 0, 16, 16), cross = strip.copy(16 * 7, 0, 16, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const bool inBar = x >= 4 && x <= 10 && (y == 11 || y == 12);
                QCOMPARE(bar.pixel(x, y), inBar ? 0xff000000 : 0u);
                const bool inCrossBox = x >= 3 && x <= 11 && y >= 4 && y <= 12;
                QVERIFY(inCrossBox || qAlpha(cross.pixel(x, y)) == 0);
            }
        }
        // The cross's four ends and its middle.
        for (QPoint p : {QPoint(3, 4), QPoint(11, 4), QPoint(3, 12), QPoint(11, 12), QPoint(7, 8)})
            QCOMPARE(cross.pixel(p), 0xff000000);
    }
};

QTEST_MAIN(CaptionPictures)
#include "caption_pictures.moc"
