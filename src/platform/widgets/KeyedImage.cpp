#include "widgets/KeyedImage.h"

#include "widgets/SharpPixels.h"

#include <QBitmap>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

QPixmap withoutKeyColour(const QPixmap& picture, QColor keyColour)
{
    QPixmap keyed = picture;
    keyed.setMask(picture.createMaskFromColor(keyColour, Qt::MaskInColor));
    return keyed;
}

KeyedImage::KeyedImage(QWidget* parent)
    : QWidget(parent)
{
}

void KeyedImage::setPicture(const QPixmap& picture)
{
    const QImage image = picture.toImage();
    m_picture = image.isNull() ? picture : withoutKeyColour(picture, image.pixelColor(0, image.height() - 1));
    resize(m_picture.size());
    update();
}

bool KeyedImage::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&KeyedImage::clicked));
}

void KeyedImage::click()
{
    emit clicked();
}

void KeyedImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    keepPixelsSharp(painter);
    painter.drawPixmap(0, 0, m_picture);
}

void KeyedImage::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void KeyedImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool isClick = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (isClick)
        click();
}
