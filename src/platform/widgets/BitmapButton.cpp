#include "widgets/BitmapButton.h"

#include "widgets/KeyedImage.h"
#include "widgets/SharpPixels.h"

#include <QPainter>

namespace {

constexpr QColor kKeyColour{255, 0, 255};

} // namespace

BitmapButton::BitmapButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void BitmapButton::setUpPicture(const QPixmap& picture)
{
    m_up = withoutKeyColour(picture, kKeyColour);
    resize(m_up.size());
    update();
}

void BitmapButton::setHotPicture(const QPixmap& picture)
{
    m_hot = withoutKeyColour(picture, kKeyColour);
    update();
}

void BitmapButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    keepPixelsSharp(painter);
    painter.drawPixmap(0, 0, m_pointerOver && !isDown() ? m_hot : m_up);
}

void BitmapButton::enterEvent(QEnterEvent* event)
{
    m_pointerOver = true;
    update();
    QAbstractButton::enterEvent(event);
}

void BitmapButton::leaveEvent(QEvent* event)
{
    m_pointerOver = false;
    update();
    QAbstractButton::leaveEvent(event);
}
