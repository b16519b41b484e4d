// The drop shadow's picture, pixel for pixel, made without a window.
#include "ShadowImage.h"

#include <QTest>

#include <cmath>
#include <vector>

namespace {

// The shadow of a plain 100 x 80 owner, premultiplied as the window shows it.
QImage shadowOf(const QRegion& ownerMask)
{
    QImage image = ShadowImage::RenderShadow(QSize(100, 80), ownerMask);
    ShadowImage::Premultiply(image, Qt::black);
    return image;
}

// The stored bytes: QImage::pixel() would undo the premultiplication.
QRgb rawPixel(const QImage& image, int x, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// Alpha values from (x, y) onwards, one step of (dx, dy) at a time, up to the
// image's edge.
std::vector<int> alphaRun(const QImage& image, int x, int y, int dx, int dy)
{
    std::vector<int> alphas;
    for (; image.rect().contains(x, y); x += dx, y += dy)
        alphas.push_back(qAlpha(rawPixel(image, x, y)));
    return alphas;
}

std::vector<int> withZeros(std::vector<int> alphas, std::size_t length)
{
    alphas.resize(length, 0);
    return alphas;
}

} // namespace

class ShadowImageTest : public QObject {
    Q_OBJECT

    // The owner covers columns 16-115 and rows 16-95; its middle is (66, 56).
    const QImage plain = shadowOf(QRegion());

private slots:
    void premulTableEntries_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("j");
        QTest::addColumn<int>("product");
        QTest::newRow("255 * 255") << 255 << 255 << 255;
        QTest::newRow("128 * 255") << 128 << 255 << 128;
        QTest::newRow("255 * 1") << 255 << 1 << 1;
        QTest::newRow("1 * 254") << 1 << 254 << 0;
    }

    void premulTableEntries()
    {
        QFETCH(int, i);
        QFETCH(int, j);
        QFETCH(int, product);
        QCOMPARE(int(ShadowImage::PremulTable[i * 256 + j]), product);
    }

    void isThirtyTwoPixelsLargerThanItsOwner()
    {
        QCOMPARE(plain.size(), QSize(132, 112));
        QCOMPARE(plain.format(), QImage::Format_ARGB32_Premultiplied);
    }

    void isBlackEverywhereAndClearUnderTheOwner()
    {
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                const QRgb pixel = rawPixel(plain, x, y);
                QCOMPARE(pixel & 0xffffff, 0u);
                if (x >= 16 && x <= 115 && y >= 16 && y <= 95)
                    QCOMPARE(qAlpha(pixel), 0);
            }
    }

    void fadesOutwardsFromTheOwnersMiddle_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("step");
        QTest::addColumn<std::vector<int>>("alphas");
        const std::vector<int> sideways{113, 97, 79, 64, 48, 37, 24, 17, 11, 7, 4, 3, 1, 1, 0, 0};
        QTest::newRow("left") << QPoint(15, 56) << QPoint(-1, 0) << sideways;
        QTest::newRow("right") << QPoint(116, 56) << QPoint(1, 0) << sideways;
        QTest::newRow("above") << QPoint(66, 15) << QPoint(0, -1) << withZeros({140, 121, 99, 71, 47, 31}, 16);
        QTest::newRow("below") << QPoint(66, 96) << QPoint(0, 1)
                               << std::vector<int>{91, 76, 63, 51, 41, 34, 27, 21, 17, 14, 10, 8, 7, 5, 4, 4};
    }

    void fadesOutwardsFromTheOwnersMiddle()
    {
        QFETCH(QPoint, start);
        QFETCH(QPoint, step);
        QFETCH(std::vector<int>, alphas);
        QCOMPARE(alphaRun(plain, start.x(), start.y(), step.x(), step.y()), alphas);
    }

    void ownerWithoutAShapedMaskCastsItsRectangle_data()
    {
        QTest::addColumn<QRegion>("mask");
        QTest::newRow("empty") << QRegion(0, 0, 0, 0);
        QTest::newRow("one smaller rectangle") << QRegion(10, 10, 50, 40);
    }

    void ownerWithoutAShapedMaskCastsItsRectangle()
    {
        QFETCH(QRegion, mask);
        QCOMPARE(shadowOf(mask), plain);
    }

    void shapedOwnerCastsOnlyItsShape()
    {
        // The owner's left half and a tab at its top: the rest of its
        // rectangle is open ground, and the shadow falls there.
        const QImage shaped = shadowOf(QRegion(0, 0, 50, 80) + QRegion(50, 0, 10, 10));
        QCOMPARE(qAlpha(rawPixel(shaped, 16 + 10, 56)), 0);
        QCOMPARE(qAlpha(rawPixel(shaped, 16 + 55, 16 + 5)), 0);
        QVERIFY(qAlpha(rawPixel(shaped, 16 + 52, 56)) > 0);
    }

    // On a scaled screen every device pixel takes its own grey level between
    // those of the pixels around its centre: the fade steps down at each
    // device pixel, with no level doubled as a picture drawn at scale 1 and
    // stretched would double it.
    void keepsItsFadeAtDeviceResolution_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPoint>("edge"); // the owner's last pixel, from its middle
        QTest::addColumn<QPoint>("step");
        for (const qreal ratio : {1.25, 1.5, 1.75, 2.0}) {
            const QByteArray scale = QByteArray::number(ratio);
            QTest::newRow(scale + " left") << ratio << QPoint(16, 56) << QPoint(-1, 0);
            QTest::newRow(scale + " right") << ratio << QPoint(115, 56) << QPoint(1, 0);
            QTest::newRow(scale + " above") << ratio << QPoint(66, 16) << QPoint(0, -1);
            QTest::newRow(scale + " below") << ratio << QPoint(66, 95) << QPoint(0, 1);
        }
    }

    void keepsItsFadeAtDeviceResolution()
    {
        QFETCH(qreal, ratio);
        QFETCH(QPoint, edge);
        QFETCH(QPoint, step);
        QImage device = ShadowImage::RenderShadow(QSize(100, 80), QRegion(), ratio);
        ShadowImage::Premultiply(device, Qt::black);
        QCOMPARE(device.devicePixelRatio(), ratio);
        QCOMPARE(device.size(), QSize(qRound(132 * ratio), qRound(112 * ratio)));

        // The device pixel whose centre lies nearest after the owner's edge.
        const auto toDevice = [&](qreal logical) { return int(std::floor(logical * ratio)); };
        const QPoint inside(toDevice(edge.x() + 0.5), toDevice(edge.y() + 0.5));
        QCOMPARE(qAlpha(rawPixel(device, inside.x(), inside.y())), 0);
        QPoint at = inside;
        while (qAlpha(rawPixel(device, at.x(), at.y())) == 0)
            at += step;
        QVERIFY2(at - inside == step || at - inside == 2 * step, "a gap between the owner and its shadow");

        const std::vector<int> run = alphaRun(device, at.x(), at.y(), step.x(), step.y());
        for (std::size_t i = 1; i < run.size() && run[i - 1] >= 10; ++i)
            QVERIFY2(run[i] < run[i - 1], qPrintable(QString("alpha %1 twice").arg(run[i])));

        // Each level lies between the levels of the two pixels at scale 1
        // around its centre, once both are outside the owner.
        const bool across = step.x() != 0;
        const int edgeAt = across ? edge.x() : edge.y();
        const int forward = across ? step.x() : step.y();
        for (int i = 0; i < int(run.size()); ++i) {
            const QPoint devicePixel = at + i * step;
            const qreal centre = ((across ? devicePixel.x() : devicePixel.y()) + 0.5) / ratio - 0.5;
            const int low = int(std::floor(centre));
            const int high = low + 1;
            if ((forward > 0 && low <= edgeAt) || (forward < 0 && high >= edgeAt) ||
                high >= (across ? plain.width() : plain.height()))
                continue;
            const auto level = [&](int logical) {
                return qAlpha(across ? rawPixel(plain, logical, edge.y()) : rawPixel(plain, edge.x(), logical));
            };
            QVERIFY2(run[i] >= std::min(level(low), level(high)) && run[i] <= std::max(level(low), level(high)),
                     qPrintable(QString("alpha %1 at device pixel %2, between %3 and %4 at scale 1")
                                    .arg(run[i]).arg(i).arg(level(low)).arg(level(high))));
        }
    }

    void takesTheShadowColourPremultiplied()
    {
        QImage image = ShadowImage::RenderShadow(QSize(100, 80), QRegion());
        ShadowImage::Premultiply(image, QColor(255, 128, 0));
        const QRgb pixel = rawPixel(image, 15, 56); // alpha 113
        QCOMPARE(qAlpha(pixel), 113);
        QCOMPARE(qRed(pixel), 113);
        QCOMPARE(qGreen(pixel), 128 * 113 / 255);
        QCOMPARE(qBlue(pixel), 0);
    }
};

QTEST_APPLESS_MAIN(ShadowImageTest)
#include "shadow_image.moc"
