#include "widgets/SystemMove.h"

#include "widgets/WindowSystem.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

SystemMove::SystemMove(QWidget* window)
    : QObject(window)
    , m_window(window)
{
}

// A Wayland client knows no global positions to follow the pointer with;
// there the compositor's move, which ends with the last button up, serves
// every button.
void SystemMove::start(QWidget* pressed, Qt::MouseButton button, QPoint position)
{
    QWindow* handle = m_window->windowHandle();
    const bool wayland = WindowSystem::isWayland();
    if ((button == Qt::LeftButton || wayland) && handle && handle->startSystemMove())
        return;
    if (wayland)
        return;
    stopFollowing();
    m_pressed = pressed;
    m_button = button;
    // From the press's own coordinates, not from where Qt last heard the
    // window was: that can lag behind a window manager's move.
    m_pointerFromWindow = pressed->mapTo(m_window, position);
    pressed->installEventFilter(this);
}

bool SystemMove::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pressed)
        return false;
    if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        m_window->move(move->globalPosition().toPoint() - m_pointerFromWindow);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == m_button)
        stopFollowing();
    return false;
}

void SystemMove::stopFollowing()
{
    if (m_pressed)
        m_pressed->removeEventFilter(this);
    m_pressed = nullptr;
}
