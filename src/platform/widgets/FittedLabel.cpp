#include "widgets/FittedLabel.h"

#include <QEvent>

FittedLabel::FittedLabel(QWidget* parent)
    : QLabel(parent)
{
}

void FittedLabel::setCaption(const QString& caption)
{
    setText(caption);
    fitToText();
}

void FittedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void FittedLabel::fitToText()
{
    const QRect place = geometry();
    const int width = sizeHint().width();
    if (alignment() & Qt::AlignRight)
        setGeometry(place.x() + place.width() - width, place.y(), width, place.height());
    else
        setGeometry(place.x(), place.y(), width, place.height());
}
