#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QSize>
#include <QWidget>

#include <memory>
#include <optional>

class ShadowX11;

// A top-level window's surface: the form's body, cut to the form's shape,
// and around it, where a compositor runs, a see-through margin for the
// form's shadow to lie in. Input reaches the form's shape only, the window
// manager learns how far the margin reaches (X11), and the body keeps its
// place on the screen as the margin comes and goes. Without a margin the
// window itself takes the form's shape, for a desktop that cannot show
// see-through pixels.
class FormSurface : public QObject {
    Q_OBJECT

public:
    // The body holds the form's controls; without one the window's own
    // widgets are the form.
    FormSurface(QWidget* window, QWidget* body);
    ~FormSurface() override;

    // The window's surface, made for a window that has none yet.
    static FormSurface* of(QWidget* window);

    // Whether the desktop shows see-through pixels of a window: an X11
    // display with a compositing manager, or any Wayland compositor.
    bool canShowMargin() const;

    // The form's shape, in the form's coordinates; empty for a rectangle.
    void setShape(const QRegion& shape);
    const QRegion& shape() const { return m_shape; }

    void setMargin(int margin);
    int margin() const { return m_margin; }
    // The form within the window's surface.
    QRect formRect() const;

    // The window manager offers no other size than this one for the form.
    void fixFormSize(QSize size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyShape();
    void applyNativeShape();
    void applySizeHints();
    void allowSizes(QSize one, QSize other);
    std::optional<QPoint> exactDevicePlace(int growth) const;

    QWidget* m_window;
    QPointer<QWidget> m_body;
    QRegion m_shape;
    int m_margin = 0;
    QSize m_fixedFormSize;
    bool m_sizeHintsPending = false;
    bool m_shapeOwedAfterMap = false;
    std::unique_ptr<ShadowX11> m_x11;
};
