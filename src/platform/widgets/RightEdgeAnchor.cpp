#include "widgets/RightEdgeAnchor.h"

#include <QEvent>
#include <QWidget>

RightEdgeAnchor::RightEdgeAnchor(QWidget* child, int distanceToRightEdge)
    : QObject(child)
    , m_child(child)
    , m_distance(distanceToRightEdge)
{
    child->parentWidget()->installEventFilter(this);
}

bool RightEdgeAnchor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_child->parentWidget())
        m_child->move(m_child->parentWidget()->width() - m_distance - m_child->width(), m_child->y());
    return QObject::eventFilter(watched, event);
}
