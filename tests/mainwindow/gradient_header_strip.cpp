// The header strip's shading, border and caption.
#include "widgets/GradientHeaderStrip.h"

#include <QTest>

namespace {

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
}

} // namespace

class GradientHeaderStripTest : public QObject {
    Q_OBJECT

private slots:
    void borderIsTheFlatColourLightenedThirtySteps()
    {
        // RGB(147, 146, 150) with its lightness raised by 30 of 240.
        QVERIFY(near(GradientHeaderStrip::borderColor(), QColor(179, 178, 181)));
    }

    void paintsBandsAndAThreeSidedBorder()
    {
        GradientHeaderStrip strip;
        strip.resize(200, 25);
        const QImage image = strip.grab().toImage();
        const QRgb border = GradientHeaderStrip::borderColor().rgb();
        QCOMPARE(image.pixel(0, 12), border);
        QCOMPARE(image.pixel(100, 0), border);
        QCOMPARE(image.pixel(199, 12), border);
        QCOMPARE(image.pixel(199, 24), border);
        // Open at the bottom: the last row is the shading's end colour.
        QVERIFY(near(image.pixelColor(100, 24), strip.palette().color(QPalette::Button)));
        QVERIFY(near(image.pixelColor(100, 1), Qt::white));
        for (int row = 2; row < 24; ++row)
            QVERIFY(image.pixelColor(150, row).lightness() <= image.pixelColor(150, row - 1).lightness());
    }

    void showsItsCaptionAtTheLeft()
    {
        GradientHeaderStrip strip;
        strip.resize(200, 25);
        const QImage blank = strip.grab().toImage();
        strip.setText(QStringLiteral(" 原文"));
        const QImage captioned = strip.grab().toImage();
        QCOMPARE(strip.text(), QStringLiteral(" 原文"));
        QVERIFY(captioned.copy(1, 1, 60, 23) != blank.copy(1, 1, 60, 23));
        QCOMPARE(captioned.copy(100, 1, 99, 23), blank.copy(100, 1, 99, 23));
    }
};

QTEST_MAIN(GradientHeaderStripTest)
#include "gradient_header_strip.moc"
