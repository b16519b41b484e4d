#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// Moves a top-level window by a drag that starts with a mouse press on one
// of its widgets: the window manager's interactive move where it offers one,
// otherwise the window follows the pointer here until the button comes up.
class SystemMove : public QObject {
    Q_OBJECT

public:
    explicit SystemMove(QWidget* window);

    // Starts the move for a press on `pressed`, the pointer at globalPosition.
    void start(QWidget* pressed, QPoint globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stopFollowing();

    QWidget* m_window;
    QPointer<QWidget> m_pressed; // set while the drag is followed here
    QPoint m_pointerFromWindow;
};
