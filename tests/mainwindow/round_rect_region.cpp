// The rounded window shape, against the pixels of CreateRoundRectRgn.
#include "widgets/RoundRectRegion.h"

#include <QTest>

namespace {

// The top-left 7 x 7 pixels of a region with a 13 x 13 corner ellipse: the
// pixels whose centres lie inside the ellipse inscribed in the 13 x 13 box
// at the region's corner. Rows 4-6 and all further pixels are inside.
constexpr const char* kCorner[] = {
    "....###",
    "..#####",
    ".######",
    ".######",
    "#######",
    "#######",
    "#######",
};

int area(const QRegion& region)
{
    int pixels = 0;
    for (const QRect& rect : region)
        pixels += rect.width() * rect.height();
    return pixels;
}

} // namespace

class RoundRectRegionTest : public QObject {
    Q_OBJECT

    const QRegion window = roundRectRegion(1, 1, 713, 486, 13, 13);

private slots:
    void boundingBoxLeavesOutTheLastColumnAndRow()
    {
        // Columns 1-711 and rows 1-484: one pixel less than the rectangle
        // (1, 1, 713, 486) on the right and at the bottom.
        QCOMPARE(window.boundingRect(), QRect(QPoint(1, 1), QPoint(711, 484)));
    }

    void eachCornerIsCutAlikeMirrored_data()
    {
        QTest::addColumn<QPoint>("corner"); // the corner pixel of the bounding box
        QTest::addColumn<int>("stepX");     // inward
        QTest::addColumn<int>("stepY");
        QTest::newRow("top left") << QPoint(1, 1) << 1 << 1;
        QTest::newRow("top right") << QPoint(711, 1) << -1 << 1;
        QTest::newRow("bottom left") << QPoint(1, 484) << 1 << -1;
        QTest::newRow("bottom right") << QPoint(711, 484) << -1 << -1;
    }

    void eachCornerIsCutAlikeMirrored()
    {
        QFETCH(QPoint, corner);
        QFETCH(int, stepX);
        QFETCH(int, stepY);
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 7; ++column) {
                const QPoint pixel = corner + QPoint(column * stepX, row * stepY);
                QVERIFY2(window.contains(pixel) == (kCorner[row][column] == '#'),
                         qPrintable(QStringLiteral("%1, %2").arg(pixel.x()).arg(pixel.y())));
            }
        }
        // Never anything outside the box.
        QVERIFY(!window.contains(corner - QPoint(stepX, 0) + QPoint(0, 20 * stepY)));
        QVERIFY(!window.contains(corner - QPoint(0, stepY) + QPoint(20 * stepX, 0)));
    }

    void onlyTheCornersAreCut()
    {
        // 4 + 2 + 1 + 1 pixels off each corner.
        QCOMPARE(area(window), 711 * 484 - 4 * 8);
    }

    void noEllipseGivesThePlainRectangle()
    {
        QCOMPARE(roundRectRegion(1, 1, 713, 486, 0, 0), QRegion(QRect(QPoint(1, 1), QPoint(711, 484))));
    }
};

QTEST_GUILESS_MAIN(RoundRectRegionTest)
#include "round_rect_region.moc"
