// The window on a scaled screen (run with QT_SCALE_FACTOR set): the shape
// keeps none of the key colour in the skin's corners, and at a whole-number
// scale the skin shows in sharp blocks.
#include "FormUnderTest.h"

#include <QScreen>
#include <QTransform>

#include <cmath>

namespace {

// Wider than the rounding of the window's corners.
constexpr int kCornerBox = 16;

// The skin's key colour, fuchsia, alone or blended with its neighbours.
bool keyTinted(QColor colour)
{
    return std::min(colour.red(), colour.blue()) - colour.green() > 50;
}

} // namespace

class MainWindowScale : public QObject {
    Q_OBJECT

private slots:
    void shapeShowsNoKeyColour()
    {
        FormUnderTest t;
        QVERIFY(t.show());
        const qreal scale = t.form.devicePixelRatioF();
        QVERIFY2(scale != 1, "QT_SCALE_FACTOR is not set");

        // The shape's rounded corners as the platform gets them, in screen
        // pixels: the skin's corners hold the key colour just outside them.
        const QRect bounds = t.form.mask().boundingRect();
        QRegion corners;
        for (const QPoint corner : {bounds.topLeft(), bounds.topRight(), bounds.bottomLeft(), bounds.bottomRight()})
            corners += QRect(corner - QPoint(kCornerBox, kCornerBox), QSize(2 * kCornerBox, 2 * kCornerBox));
        const QRegion shape = QTransform::fromScale(scale, scale).map(t.form.mask() & corners);
        QVERIFY(!shape.isEmpty());
        const QImage shown = t.form.grab().toImage();
        QCOMPARE(shown.size(), (QSizeF(t.form.size()) * scale).toSize());
        for (const QRect& rect : shape) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x)
                    QVERIFY2(!keyTinted(shown.pixelColor(x, y)), qPrintable(QStringLiteral("at (%1, %2): %3")
                                                                                .arg(x)
                                                                                .arg(y)
                                                                                .arg(shown.pixelColor(x, y).name())));
            }
        }
    }

    // The shape is rounded to screen pixels apart from the picture: the
    // picture holds no key colour that such a pixel could show, and what
    // stood there takes the colour of its row's outline.
    void scaledSkinHoldsNoKeyColour()
    {
        FormUnderTest t;
        const QImage skin = t.FS->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(skin.devicePixelRatio() != 1);
        for (int y = 0; y < skin.height(); ++y) {
            for (int x = 0; x < skin.width(); ++x)
                QVERIFY(skin.pixel(x, y) != qRgb(255, 0, 255));
        }
        // Row 3 of the skin: column 0 is fuchsia, column 1 (133, 159, 169).
        const QPoint corner = (QPointF(0, 3) * skin.devicePixelRatio()).toPoint();
        QCOMPARE(skin.pixelColor(corner), QColor(133, 159, 169));
    }

    // Each pane's frame shows along all four of its sides: some pixel of each
    // side's band of screen pixels, halfway along it, is not the body's white.
    void everyPaneFrameLineIsDrawn()
    {
        FormUnderTest t;
        QVERIFY(t.show());
        const qreal scale = t.form.devicePixelRatioF();
        const QImage shown = t.form.grab().toImage();
        for (const TextPane* pane : {t.MemoO, t.MemoD}) {
            const QRectF screen(QPointF(pane->mapTo(&t.form, QPoint())) * scale, QSizeF(pane->size()) * scale);
            const int middleX = int(screen.center().x());
            const int middleY = int(screen.center().y());
            const struct {
                const char* side;
                QPoint outermost;
                QPoint inward;
            } sides[] = {
                {"left", {int(screen.left()), middleY}, {1, 0}},
                {"right", {int(std::ceil(screen.right())) - 1, middleY}, {-1, 0}},
                {"top", {middleX, int(screen.top())}, {0, 1}},
                {"bottom", {middleX, int(std::ceil(screen.bottom())) - 1}, {0, -1}},
            };
            for (const auto& [side, outermost, inward] : sides) {
                const bool drawn = shown.pixelColor(outermost) != QColor(Qt::white) ||
                                   shown.pixelColor(outermost + inward) != QColor(Qt::white);
                QVERIFY2(drawn, qPrintable(QStringLiteral("%1: no %2 frame line at (%3, %4)")
                                               .arg(pane->objectName(), QLatin1String(side))
                                               .arg(outermost.x())
                                               .arg(outermost.y())));
            }
        }
    }

    // A window taller than the scaled screen still starts with its title
    // band inside the area that panels leave free, where it can be dragged.
    void titleBandStartsInsideTheAvailableArea()
    {
        FormUnderTest t;
        const QRect available = t.form.screen()->availableGeometry();
        if (t.form.height() <= available.height())
            QSKIP("the scaled screen holds the whole window");
        QVERIFY(t.show());
        QCOMPARE(t.form.geometry().top(), available.top());
    }

    void wholeScaleDrawsTheSkinInBlocks()
    {
        FormUnderTest t;
        const qreal scale = t.form.devicePixelRatioF();
        if (scale != std::floor(scale))
            QSKIP("blocks only at a whole-number scale");
        const int block = int(scale);
        const QImage skin = t.FS->pixmap().toImage();
        QCOMPARE(skin.size(), t.form.size() * block);
        for (int y = 0; y < skin.height(); ++y) {
            for (int x = 0; x < skin.width(); ++x)
                QCOMPARE(skin.pixel(x, y), skin.pixel(x - x % block, y - y % block));
        }
    }
};

QTEST_MAIN(MainWindowScale)
#include "mainwindow_scale.moc"
