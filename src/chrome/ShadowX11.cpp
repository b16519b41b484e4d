#include "ShadowX11.h"

#include "widgets/XcbRequests.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

std::unique_ptr<ShadowX11> ShadowX11::create()
{
    xcb_connection_t* connection = xcb::qtConnection();
    if (!connection)
        return nullptr;
    return std::unique_ptr<ShadowX11>(new ShadowX11(connection));
}

ShadowX11::ShadowX11(xcb_connection_t* connection)
    : m_connection(connection)
{
}

unsigned ShadowX11::atom(const char* name) const
{
    return xcb::atom(m_connection, name);
}

bool ShadowX11::compositorRunning() const
{
    const auto reply = xcb::owned(xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, atom("_NET_WM_CM_S0")), nullptr));
    return reply && reply->owner != XCB_WINDOW_NONE;
}

void ShadowX11::setInputShape(WId window, const QRegion& shape) const
{
    if (shape.isEmpty()) {
        xcb_shape_mask(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, xcb_window_t(window), 0, 0, XCB_NONE);
    } else {
        std::vector<xcb_rectangle_t> rectangles;
        for (const QRect& rect : shape)
            rectangles.push_back({std::int16_t(rect.x()), std::int16_t(rect.y()), std::uint16_t(rect.width()),
                                  std::uint16_t(rect.height())});
        xcb_shape_rectangles(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                             xcb_window_t(window), 0, 0, std::uint32_t(rectangles.size()), rectangles.data());
    }
    xcb_flush(m_connection);
}

void ShadowX11::setFrameExtents(WId window, const QMargins& margins) const
{
    const unsigned property = atom("_GTK_FRAME_EXTENTS");
    if (margins.isNull()) {
        xcb_delete_property(m_connection, xcb_window_t(window), property);
    } else {
        // Left, right, top, bottom.
        const std::uint32_t extents[] = {std::uint32_t(margins.left()), std::uint32_t(margins.right()),
                                         std::uint32_t(margins.top()), std::uint32_t(margins.bottom())};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window), property, XCB_ATOM_CARDINAL,
                            32, 4, extents);
    }
    xcb_flush(m_connection);
}

std::optional<QPoint> ShadowX11::position(WId window) const
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const auto reply = xcb::owned(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, xcb_window_t(window), root, 0, 0), nullptr));
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

void ShadowX11::move(WId window, QPoint position) const
{
    const std::uint32_t values[] = {std::uint32_t(position.x()), std::uint32_t(position.y())};
    xcb_configure_window(m_connection, xcb_window_t(window), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(m_connection);
}
