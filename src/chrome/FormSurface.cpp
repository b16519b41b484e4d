#include "FormSurface.h"

#include "ShadowX11.h"
#include "widgets/DevicePixels.h"
#include "widgets/WaylandWindowGeometry.h"
#include "widgets/WindowSystem.h"

#include <QEvent>
#include <QWindow>

#include <cmath>

FormSurface::FormSurface(QWidget* window, QWidget* body)
    : QObject(window)
    , m_window(window)
    , m_body(body)
    , m_x11(ShadowX11::create())
{
    // Chosen before the window exists: X11 gives a window its alpha channel
    // only when it is made.
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->installEventFilter(this);
}

FormSurface::~FormSurface() = default;

FormSurface* FormSurface::of(QWidget* window)
{
    if (auto* surface = window->findChild<FormSurface*>(QString(), Qt::FindDirectChildrenOnly))
        return surface;
    return new FormSurface(window, nullptr);
}

bool FormSurface::canShowMargin() const
{
    return m_x11 ? m_x11->compositorRunning() : WindowSystem::isWayland();
}

void FormSurface::setShape(const QRegion& shape)
{
    m_shape = shape;
    applyShape();
}

QRect FormSurface::formRect() const
{
    return m_window->rect().marginsRemoved(QMargins(m_margin, m_margin, m_margin, m_margin));
}

// The window grows or shrinks by the margin on every side and moves the other
// way, so that the form stays where it is.
void FormSurface::setMargin(int margin)
{
    if (margin == m_margin)
        return;
    const int growth = margin - m_margin;
    const QRect target(m_window->pos() - QPoint(growth, growth),
                       m_window->size() + QSize(2 * growth, 2 * growth));
    const std::optional<QPoint> devicePlace = exactDevicePlace(growth);
    m_margin = margin;
    // Until the window has its new size the hints allow both: hints that
    // ruled out the present size would have Qt resize the window itself, from
    // a position the window manager may not have confirmed yet.
    allowSizes(m_window->size(), target.size());
    m_sizeHintsPending = true;
    // One request: a window manager may act on a move and a resize in
    // between.
    m_window->setGeometry(target);
    if (devicePlace)
        m_x11->move(m_window->winId(), *devicePlace);
    applyShape();
}

// At a fractional scale a whole logical pixel is no whole number of device
// pixels, and the window's place in logical pixels is rounded: moved by the
// margin in logical pixels the form could land a device pixel off. There the
// window is placed once more, by the margin in device pixels from where the
// server has it.
std::optional<QPoint> FormSurface::exactDevicePlace(int growth) const
{
    const qreal ratio = m_window->devicePixelRatioF();
    if (!m_x11 || ratio == std::floor(ratio) || !m_window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const std::optional<QPoint> place = m_x11->position(m_window->winId());
    if (!place)
        return std::nullopt;
    const int oldMargin = DevicePixels::fromLogical(QMargins(m_margin, 0, 0, 0), ratio).left();
    const int newMargin = DevicePixels::fromLogical(QMargins(m_margin + growth, 0, 0, 0), ratio).left();
    return *place - QPoint(newMargin - oldMargin, newMargin - oldMargin);
}

void FormSurface::allowSizes(QSize one, QSize other)
{
    if (QWindow* handle = m_window->windowHandle()) {
        handle->setMinimumSize(one.boundedTo(other));
        handle->setMaximumSize(one.expandedTo(other));
    }
}

void FormSurface::fixFormSize(QSize size)
{
    m_fixedFormSize = size;
    applySizeHints();
}

void FormSurface::applySizeHints()
{
    QWindow* handle = m_window->windowHandle();
    if (!handle || !m_fixedFormSize.isValid())
        return;
    const QSize size = m_fixedFormSize + QSize(2 * m_margin, 2 * m_margin);
    handle->setMinimumSize(size);
    handle->setMaximumSize(size);
}

// With a margin the body's own shape cuts the form's pixels, so that the
// margin stays free for the shadow; without one the window's shape does, and
// on X11 cuts the window itself.
void FormSurface::applyShape()
{
    if (m_body)
        m_body->setGeometry(formRect());
    if (m_margin == 0) {
        if (m_body)
            m_body->clearMask();
        if (m_shape.isEmpty())
            m_window->clearMask();
        else
            m_window->setMask(m_shape);
    } else {
        m_window->clearMask();
        if (m_body && !m_shape.isEmpty())
            m_body->setMask(m_shape);
    }
    applyNativeShape();
}

// Input reaches the form's shape only, and the window manager or compositor
// learns that the margin is no part of the window. On Wayland the window's
// mask is the surface's input region and cuts no pixels; on X11 it is the
// window's shape, so the input shape is set apart from it.
void FormSurface::applyNativeShape()
{
    if (!m_window->testAttribute(Qt::WA_WState_Created))
        return;
    const QRegion form = m_shape.isEmpty() ? QRegion(QRect(QPoint(), formRect().size())) : m_shape;
    const QRegion input = m_margin ? form.translated(m_margin, m_margin) : QRegion();
    const QMargins margins(m_margin, m_margin, m_margin, m_margin);
    if (m_x11) {
        const qreal ratio = m_window->devicePixelRatioF();
        const WId window = m_window->winId();
        m_x11->setInputShape(window, DevicePixels::fromLogical(input, ratio));
        m_x11->setFrameExtents(window, DevicePixels::fromLogical(margins, ratio));
    } else if (m_margin && WindowSystem::isWayland()) {
        m_window->windowHandle()->setMask(input);
        WaylandWindowGeometry::setMargins(m_window->windowHandle(), margins);
    }
}

bool FormSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Resize:
            if (m_body)
                m_body->setGeometry(formRect());
            if (m_sizeHintsPending) {
                m_sizeHintsPending = false;
                applySizeHints();
            }
            break;
        case QEvent::Show:
            applySizeHints();
            applyNativeShape();
            if (m_x11) {
                m_shapeOwedAfterMap = true;
                m_window->windowHandle()->installEventFilter(this);
            }
            break;
        default:
            break;
        }
    } else if (watched == m_window->windowHandle() && event->type() == QEvent::Expose && m_shapeOwedAfterMap &&
               m_window->windowHandle()->isExposed()) {
        // Window managers such as openbox read only the bounding shape when
        // they take a window on and follow the input shape only through the
        // notices of later changes: without this their frame, as large as
        // the window, goes on taking the clicks on the margin.
        m_shapeOwedAfterMap = false;
        applyNativeShape();
    }
    return false;
}
