#pragma once

#include <QObject>

class QWidget;

// Keeps a child widget at a fixed distance from its parent's right edge
// whenever the parent is resized, as a control anchored to the top and right
// of its parent stays; its top and size do not change.
class RightEdgeAnchor : public QObject {
    Q_OBJECT

public:
    // Owned by the child; acts from the parent's next resize on.
    RightEdgeAnchor(QWidget* child, int distanceToRightEdge);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_child;
    int m_distance;
};
