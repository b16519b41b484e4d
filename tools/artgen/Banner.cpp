#include "Banner.h"

#include "PixelArt.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QSize kSize(320, 79);

// The book: two pages opening from the spine at x = 56, their tops curving
// up towards the outer edges, on a blue cover that shows below and beside
// them.
constexpr qreal kSpine = 56;
constexpr qreal kPageOuter = 48;   // from the spine to a page's outer edge
constexpr qreal kPageTop = 22;     // the top of the pages at their outer edges
constexpr qreal kPageBottom = 62;  // the bottom of the pages at their outer edges
constexpr qreal kPageSag = 6;      // how much lower the pages meet at the spine
constexpr qreal kCoverMargin = 4;
constexpr QColor kCover(48, 88, 172);
constexpr QColor kCoverShade(30, 58, 124);
constexpr QColor kPage(244, 245, 247);
constexpr QColor kPageNearSpine(206, 210, 216);
constexpr QColor kPageEdges(170, 174, 182);
constexpr QColor kTextLine(188, 192, 200);

// The name: a bold serif, dark, with its shadow offset down and to the right.
constexpr QPoint kNameBaseline(118, 52);
constexpr int kNamePixelSize = 46;
constexpr QPoint kShadowOffset(3, 3);
constexpr QColor kNameColour(36, 40, 54);
constexpr QColor kShadowColour(176, 178, 184);

// One page's outline; side is -1 for the left page and 1 for the right one.
QPainterPath pagePath(int side, qreal grow)
{
    const qreal outer = kSpine + side * (kPageOuter + grow);
    const qreal top = kPageTop - grow, bottom = kPageBottom + grow;
    QPainterPath path(QPointF(kSpine, top + kPageSag));
    path.cubicTo(kSpine + side * 14, top - 2, kSpine + side * 30, top - 3, outer, top);
    path.lineTo(outer, bottom);
    path.cubicTo(kSpine + side * 30, bottom - 3, kSpine + side * 14, bottom - 2, kSpine, bottom + kPageSag);
    path.closeSubpath();
    return path;
}

void drawBook(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    for (int side : {-1, 1}) {
        // The cover and, just inside it, the edges of the pages below the top one.
        painter.setBrush(kCover);
        painter.drawPath(pagePath(side, kCoverMargin).translated(0, 2));
        painter.setBrush(kCoverShade);
        painter.drawPath(pagePath(side, kCoverMargin - 1).translated(0, 3));
        painter.setBrush(kPageEdges);
        painter.drawPath(pagePath(side, 1).translated(0, 1.5));

        QLinearGradient paper(kSpine, 0, kSpine + side * kPageOuter, 0);
        paper.setColorAt(0, kPageNearSpine);
        paper.setColorAt(0.25, kPage);
        paper.setColorAt(1, kPage);
        painter.setBrush(paper);
        painter.drawPath(pagePath(side, 0));

        // Lines of text, following the page's curve.
        painter.setPen(QPen(kTextLine, 1.2));
        painter.setBrush(Qt::NoBrush);
        for (qreal y = kPageTop + 8; y < kPageBottom - 4; y += 5) {
            QPainterPath line(QPointF(kSpine + side * 8, y + kPageSag - 1));
            line.quadTo(kSpine + side * 24, y - 2.5, kSpine + side * (kPageOuter - 7), y);
            painter.drawPath(line);
        }
        painter.setPen(Qt::NoPen);
    }
    painter.setPen(QPen(kPageNearSpine.darker(130), 1));
    painter.drawLine(QPointF(kSpine, kPageTop + kPageSag), QPointF(kSpine, kPageBottom + kPageSag));
}

void drawName(QPainter& painter)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(kNamePixelSize);
    font.setBold(true);
    painter.setFont(font);
    const QString name = QStringLiteral("Tamsel");
    painter.setPen(kShadowColour);
    painter.drawText(kNameBaseline + kShadowOffset, name);
    painter.setPen(kNameColour);
    painter.drawText(kNameBaseline, name);
}

} // namespace

QImage paintBanner()
{
    QImage drawing(kSize, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawBook(painter);
    drawName(painter);
    painter.end();

    // Over white, then the untouched pixels become the key colour.
    QImage banner(kSize, QImage::Format_RGB32);
    banner.fill(Qt::white);
    QPainter onWhite(&banner);
    onWhite.drawImage(0, 0, drawing);
    onWhite.end();
    for (int y = 0; y < banner.height(); ++y) {
        for (int x = 0; x < banner.width(); ++x) {
            if (qAlpha(drawing.pixel(x, y)) == 0)
                banner.setPixel(x, y, PixelArt::kKey);
        }
    }
    return banner;
}
