// The frame composed from the skin in nine pieces, and the stretch it uses.
#include "ColorOnColorStretch.h"
#include "SkinFrame.h"
#include "SkinTable.h"
#include "UnitFace.h"

#include <QTest>

namespace {

QImage whiteCanvas(int width, int height)
{
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    return canvas;
}

// Right and bottom are exclusive here, while QRect's two-point constructor includes both corners,
// hence the - 1; edges(0, 0, 20, 28) is a 20 x 28 rectangle at the origin.
QRect edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// A skin whose every pixel has a colour of its own, so that each target
// pixel tells which skin pixel it came from.
QImage codedSkin(int width, int height)
{
    // Red is 2x and green is 5y, so colours stay distinct for widths up to 128 and heights up to
    // 52; the 120 x 44 skin used below fits both limits.
    QImage skin(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            skin.setPixel(x, y, qRgb(x * 2, y * 5, 128));
    }
    return skin;
}

// The skin offset that target offset `at` takes through a scratch image:
// source -> scratch -> target.
int throughScratch(int at, int targetLength, int scratchLength, int sourceLength)
{
    // Maps first from target to scratch, then from scratch to source, matching the two stretches
    // of a piece drawn through a scratch image.
    return colorOnColorSource(colorOnColorSource(at, targetLength, scratchLength), scratchLength, sourceLength);
}

} // namespace

class SkinFrameTest : public QObject {
    Q_OBJECT

    QImage skin = TFrmFace(nullptr).ImageFace.convertToFormat(QImage::Format_RGB32);

private slots:
    void stretchTakesThePixelUnderEachCentre_data()
    {
        QTest::addColumn<int>("sourceLength");
        QTest::addColumn<QList<int>>("taken");
        // Each row follows the centre rule. For 3 to 5, the target pixel centres fall at 0.3, 0.9,
        // 1.5, 2.1 and 2.7 source pixels, giving 0, 0, 1, 2, 2.
        QTest::newRow("same size") << 4 << QList<int>{0, 1, 2, 3};
        QTest::newRow("doubled") << 2 << QList<int>{0, 0, 1, 1};
        QTest::newRow("2 to 3") << 2 << QList<int>{0, 1, 1};
        QTest::newRow("3 to 5") << 3 << QList<int>{0, 0, 1, 2, 2};
        QTest::newRow("halved") << 4 << QList<int>{1, 3};
        QTest::newRow("3 to 2") << 3 << QList<int>{0, 2};
        QTest::newRow("5 to 3") << 5 << QList<int>{0, 2, 4};
        QTest::newRow("12 to 5") << 12 << QList<int>{1, 3, 6, 8, 10};
    }

    void stretchTakesThePixelUnderEachCentre()
    {
        QFETCH(int, sourceLength);
        QFETCH(QList<int>, taken);
        for (int i = 0; i < taken.size(); ++i)
            QCOMPARE(colorOnColorSource(i, int(taken.size()), sourceLength), taken[i]);
    }

    void stretchRepeatsWholeRowsAndColumnsOnly()
    {
        // 80 -> 672 and 12 -> 448 are the title band's and the sides' stretches.
        for (auto [sourceLength, targetLength] : {std::pair{80, 672}, std::pair{12, 448}, std::pair{60, 80}}) {
            QList<int> repeats(sourceLength);
            int previous = 0;
            // Every listed pair enlarges, so each source index must be taken in order with no gap;
            // 672 / 80 gives each column 8 or 9 repeats.
            for (int i = 0; i < targetLength; ++i) {
                const int taken = colorOnColorSource(i, targetLength, sourceLength);
                QVERIFY(taken == previous || taken == previous + 1);
                ++repeats[taken];
                previous = taken;
            }
            const int fewest = targetLength / sourceLength;
            for (int count : repeats)
                QVERIFY(count == fewest || count == fewest + 1);
        }
    }

    void stretchCopiesPixelsByRowAndColumnAndClips()
    {
        const QImage source = codedSkin(5, 3);
        QImage target = whiteCanvas(10, 6);
        // The destination runs past the 10 x 6 canvas. Clipped pixels are dropped without changing
        // the scale, so x still maps across the full width of 11.
        stretchColorOnColor(target, QRect(2, 1, 11, 7), source, QRect(1, 0, 4, 3));
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 10; ++x) {
                const QRgb expected = x < 2 || y < 1
                    ? qRgb(255, 255, 255)
                    : source.pixel(1 + colorOnColorSource(x - 2, 11, 4), colorOnColorSource(y - 1, 7, 3));
                QCOMPARE(target.pixel(x, y), expected);
            }
        }
    }

    void piecesAtTheDesignedSize()
    {
        // The order is top-left, top-right, title middle, bottom-left, bottom-right, left side,
        // right side, bottom middle, body.
        const QList<QRect> expected{edges(0, 0, 20, 28),     edges(692, 0, 712, 28),   edges(20, 0, 692, 28),
                                    edges(0, 476, 10, 486),  edges(702, 476, 712, 486), edges(0, 28, 10, 476),
                                    edges(702, 28, 712, 476), edges(10, 476, 702, 486), edges(10, 28, 702, 476)};
        const auto pieces = skinFramePieces(QSize(100, 50), 712, 486);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(pieces[std::size_t(i)].destination, expected[i]);
        QCOMPARE(pieces[2].source, edges(21, 0, 81, 28));
        // The title middle's 60 skin columns first widen to an 80-wide scratch, which is then
        // stretched to 672.
        QCOMPARE(pieces[2].scratch, QSize(80, 28));
        for (std::size_t corner : {0, 1, 3, 4})
            QCOMPARE(pieces[corner].source.size(), pieces[corner].destination.size());
    }

    void piecesTileTheTargetExactlyOnce()
    {
        // The smallest sizes are the corners alone: 40 = 20 + 20 and 38 = 28 + 10. Pieces that are
        // contained, disjoint and add up to the target's area cover each pixel exactly once.
        for (int width = 40; width <= 400; ++width) {
            for (int height = 38; height <= 400; ++height) {
                const auto pieces = skinFramePieces(QSize(100, 50), width, height);
                const QRect target(0, 0, width, height);
                int area = 0;
                for (std::size_t i = 0; i < pieces.size(); ++i) {
                    const QRect& piece = pieces[i].destination;
                    // At the smallest sizes, the middle pieces have no width or no height.
                    if (piece.isEmpty())
                        continue;
                    QVERIFY(target.contains(piece));
                    area += piece.width() * piece.height();
                    for (std::size_t j = i + 1; j < pieces.size(); ++j)
                        QVERIFY(!piece.intersects(pieces[j].destination));
                }
                QCOMPARE(area, width * height);
            }
        }
    }

    void frameAtTheDesignedSize()
    {
        // The canvas is one column wider than the frame drawn. frameMismatch returns empty text on
        // a match, and otherwise text that QVERIFY2 prints.
        QImage canvas = whiteCanvas(713, 486);
        drawSkinFrame(canvas, skin, 712, 486);
        const QString mismatch = frameMismatch(canvas);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void skinOfAnotherSizeKeepsTheFixedMeasures()
    {
        // Wider and lower than the usual skin: its right and bottom measures
        // move, the title middle still comes from columns 21-80 and the sides
        // from rows 28-39, and the body's 6 rows widen to 12 in the scratch.
        const int w = 120, h = 44, W = 300, H = 200;
        const QImage coded = codedSkin(w, h);
        QImage canvas = whiteCanvas(W, H);
        drawSkinFrame(canvas, coded, W, H);
        const auto from = [&](int x, int y) { return coded.pixel(x, y); };

        // The right-hand corners come from the skin's last 20 and last 10 columns, so they follow
        // the skin's width.
        QCOMPARE(canvas.copy(W - 20, 0, 20, 28), coded.copy(w - 20, 0, 20, 28));
        QCOMPARE(canvas.copy(W - 10, H - 10, 10, 10), coded.copy(w - 10, h - 10, 10, 10));
        for (int x = 20; x < W - 20; ++x)
            QCOMPARE(canvas.pixel(x, 5), from(21 + throughScratch(x - 20, W - 40, 80, 60), 5));
        for (int y = 28; y < H - 10; ++y) {
            // The sides stretch 12 skin rows, starting at row 28, directly over H - 38 = 162 rows.
            QCOMPARE(canvas.pixel(3, y), from(3, 28 + colorOnColorSource(y - 28, H - 38, 12)));
            QCOMPARE(canvas.pixel(W - 4, y), from(w - 4, 28 + colorOnColorSource(y - 28, H - 38, 12)));
            for (int x = 10; x < W - 10; x += 7)
                QCOMPARE(canvas.pixel(x, y), from(10 + colorOnColorSource(x - 10, W - 20, w - 20),
                                                  28 + throughScratch(y - 28, H - 38, 12, h - 38)));
        }
        for (int x = 10; x < W - 10; ++x)
            QCOMPARE(canvas.pixel(x, H - 3), from(10 + colorOnColorSource(x - 10, W - 20, w - 20), h - 3));
    }
};

QTEST_GUILESS_MAIN(SkinFrameTest)
#include "skin_frame.moc"
