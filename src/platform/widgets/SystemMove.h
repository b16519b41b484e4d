#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// Moves a top-level window by a drag that starts with a mouse press on one
// of its widgets, until the button that started it comes up. A left-button
// drag is the window manager's interactive move where it offers one; the
// window managers' moves end only at a left-button release, so for any other
// button, and without a window manager's move, the window follows the
// pointer here, except on Wayland, where only the compositor can move a
// window.
class SystemMove : public QObject {
    Q_OBJECT

public:
    explicit SystemMove(QWidget* window);

    // Starts the move for a press of `button` at `position` in `pressed`.
    void start(QWidget* pressed, Qt::MouseButton button, QPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stopFollowing();

    QWidget* m_window;
    QPointer<QWidget> m_pressed; // set while the drag is followed here
    Qt::MouseButton m_button = Qt::NoButton;
    QPoint m_pointerFromWindow;
};
