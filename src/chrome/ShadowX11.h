#pragma once

#include <QMargins>
#include <QPoint>
#include <QRegion>
#include <qwindowdefs.h>

#include <memory>
#include <optional>

struct xcb_connection_t;

// What the shadow's margin needs from an X11 desktop that Qt does not offer:
// whether a compositing manager runs, the input shape that lets clicks on
// the margin through, and the margin announced to the window manager. All
// of it in device pixels.
class ShadowX11 {
public:
    // None unless the application runs on X11.
    static std::unique_ptr<ShadowX11> create();

    // Whether the _NET_WM_CM_S0 selection has an owner: without one the
    // translucent margin shows as a black box.
    bool compositorRunning() const;
    // An empty region gives the window back its whole shape for input.
    void setInputShape(WId window, const QRegion& shape) const;
    // _GTK_FRAME_EXTENTS: how far the window's surface reaches beyond the
    // window proper; no margins remove it.
    void setFrameExtents(WId window, const QMargins& margins) const;
    // Where the window's top left corner is on the screen, asked of the
    // server; none for a window it does not know.
    std::optional<QPoint> position(WId window) const;
    // Asks for the window's top left corner at that place on the screen.
    void move(WId window, QPoint position) const;

private:
    explicit ShadowX11(xcb_connection_t* connection);
    unsigned atom(const char* name) const;

    xcb_connection_t* m_connection;
};
