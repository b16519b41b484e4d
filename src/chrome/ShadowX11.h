#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPoint>
#include <qwindowdefs.h>

#include <memory>

struct xcb_connection_t;

// What the shadow window needs from an X11 desktop that Qt does not offer:
// whether a compositing manager runs, a window without taskbar or pager
// entry, the window manager's stacking order, where a window really is
// while the window manager moves it, and whether a mouse button is held.
class ShadowX11 : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // None unless the application runs on X11.
    static std::unique_ptr<ShadowX11> create();
    ~ShadowX11() override;

    // Whether the _NET_WM_CM_S0 selection has an owner: without one a
    // translucent window shows as a black box.
    bool compositorRunning() const;
    void skipTaskbar(WId window) const;
    // Whether the window manager stacks `below` directly beneath `above`.
    bool isDirectlyBehind(WId below, WId above) const;
    // The window's top-left corner on the screen as the server has it now.
    QPoint positionOf(WId window) const;
    bool mouseButtonHeld() const;

signals:
    // The window manager took the window into one of its frames.
    void reparented(WId window);
    void stackingChanged();

protected:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    explicit ShadowX11(xcb_connection_t* connection);
    unsigned atom(const char* name) const;

    xcb_connection_t* m_connection;
    unsigned m_root;
    unsigned m_clientListStacking;
};
