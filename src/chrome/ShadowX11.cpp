#include "ShadowX11.h"

#include "widgets/XcbRequests.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

#include <cstdint>

namespace {

// _NET_WM_STATE client message actions and the source indication of a
// normal application.
constexpr std::uint32_t kNetWmStateAdd = 1;
constexpr std::uint32_t kSourceApplication = 1;

} // namespace

std::unique_ptr<ShadowX11> ShadowX11::create()
{
    xcb_connection_t* connection = xcb::qtConnection();
    if (!connection)
        return nullptr;
    return std::unique_ptr<ShadowX11>(new ShadowX11(connection));
}

ShadowX11::ShadowX11(xcb_connection_t* connection)
    : m_connection(connection)
    , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
    , m_clientListStacking(atom("_NET_CLIENT_LIST_STACKING"))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ShadowX11::~ShadowX11()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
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

void ShadowX11::skipTaskbar(WId window) const
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window);
    message.type = atom("_NET_WM_STATE");
    message.data.data32[0] = kNetWmStateAdd;
    message.data.data32[1] = atom("_NET_WM_STATE_SKIP_TASKBAR");
    message.data.data32[2] = atom("_NET_WM_STATE_SKIP_PAGER");
    message.data.data32[3] = kSourceApplication;
    xcb_send_event(m_connection, false, m_root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(m_connection);
}

bool ShadowX11::isDirectlyBehind(WId below, WId above) const
{
    // The list runs from the bottom of the stack to the top.
    const auto reply = xcb::owned(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, false, m_root, m_clientListStacking, XCB_ATOM_WINDOW, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_window_t));
    for (int i = 0; i + 1 < count; ++i)
        if (windows[i] == below)
            return windows[i + 1] == above;
    return false;
}

QPoint ShadowX11::positionOf(WId window) const
{
    const auto reply = xcb::owned(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, xcb_window_t(window), m_root, 0, 0), nullptr));
    return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
}

bool ShadowX11::mouseButtonHeld() const
{
    const auto reply = xcb::owned(xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr));
    constexpr std::uint16_t kAnyButton = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 |
                                         XCB_KEY_BUT_MASK_BUTTON_3;
    return reply && (reply->mask & kAnyButton);
}

bool ShadowX11::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
    case XCB_REPARENT_NOTIFY: {
        const auto* reparent = static_cast<const xcb_reparent_notify_event_t*>(message);
        if (reparent->parent != m_root)
            emit reparented(reparent->window);
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        if (property->window == m_root && property->atom == m_clientListStacking)
            emit stackingChanged();
        break;
    }
    }
    return false;
}
