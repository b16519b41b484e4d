#include "widgets/GradientToolButton.h"

#include "widgets/SharpPixels.h"

#include <QLinearGradient>
#include <QPainter>

#include <utility>

GradientToolButton::GradientToolButton(QWidget* parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setAttribute(Qt::WA_Hover);
}

void GradientToolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool pressed = isDown();
    if (isEnabled() && (pressed || underMouse())) {
        QColor top = Qt::white;
        QColor bottom = palette().color(QPalette::Button);
        if (pressed)
            std::swap(top, bottom);
        QLinearGradient face(0, 0, 0, height());
        face.setColorAt(0, top);
        face.setColorAt(1, bottom);
        painter.fillRect(rect(), face);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

    // The picture at its own size, for the painter to scale.
    const QPixmap picture = icon().pixmap(iconSize(), 1, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const QSize pictureSize = picture.deviceIndependentSize().toSize();
    const int shift = pressed ? 1 : 0;
    keepPixelsSharp(painter);
    painter.drawPixmap((width() - pictureSize.width()) / 2 + shift, (height() - pictureSize.height()) / 2 + shift,
                       picture);
}
