#include "widgets/KeyedImage.h"

#include "widgets/SharpPixels.h"

#include <QBitmap>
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
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
