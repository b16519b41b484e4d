#include "widgets/GradientHeaderStrip.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace {

// The border's base colour, which the strip draws lightened by 30 steps on a
// lightness scale of 0-240.
constexpr QColor kFlatColor{147, 146, 150};
constexpr int kLightnessSteps = 30;
constexpr int kLightnessScale = 240;

} // namespace

GradientHeaderStrip::GradientHeaderStrip(QWidget* parent)
    : QWidget(parent)
{
}

void GradientHeaderStrip::setText(const QString& text)
{
    m_text = text;
    update();
}

QColor GradientHeaderStrip::borderColor()
{
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    kFlatColor.getHslF(&hue, &saturation, &lightness);
    lightness = std::min(1.0f, lightness + float(kLightnessSteps) / kLightnessScale);
    return QColor::fromHslF(hue, saturation, lightness).toRgb();
}

void GradientHeaderStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient bands(0, 0, 0, height());
    bands.setColorAt(0, Qt::white);
    bands.setColorAt(1, palette().color(QPalette::Button));
    painter.fillRect(rect(), bands);

    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(borderColor());
    painter.drawLine(0, bottom, 0, 0);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(right, 0, right, bottom);

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(1, 1, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}
