#include "widgets/ClipboardTargetsX11.h"

#include "widgets/XcbRequests.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

#include <algorithm>

namespace {

// The formats in which X11 programs offer text; Qt reads each of them as text.
constexpr const char* kTextTargets[] = {"UTF8_STRING", "STRING", "TEXT", "COMPOUND_TEXT", "text/plain",
                                        "text/plain;charset=utf-8"};

// More formats than any owner offers.
constexpr std::uint32_t kMostTargets = 1024;

} // namespace

std::unique_ptr<ClipboardTargetsX11> ClipboardTargetsX11::create()
{
    xcb_connection_t* connection = xcb::qtConnection();
    if (!connection)
        return nullptr;
    return std::unique_ptr<ClipboardTargetsX11>(new ClipboardTargetsX11(connection));
}

ClipboardTargetsX11::ClipboardTargetsX11(xcb_connection_t* connection)
    : m_connection(connection)
    , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
    , m_clipboard(atom("CLIPBOARD"))
    , m_targets(atom("TARGETS"))
    , m_property(atom("TAMSEL_CLIPBOARD_TARGETS"))
{
    for (const char* name : kTextTargets)
        m_textTargets.push_back(atom(name));
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ClipboardTargetsX11::~ClipboardTargetsX11()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    endRequest();
}

std::uint32_t ClipboardTargetsX11::atom(const char* name) const
{
    return xcb::atom(m_connection, name);
}

void ClipboardTargetsX11::ask()
{
    endRequest();
    m_offersText = false;
    // The display server answers this one itself.
    const auto owner = xcb::owned(
        xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_clipboard), nullptr));
    if (!owner || owner->owner == XCB_NONE)
        return;

    m_requestor = xcb_generate_id(m_connection);
    const std::uint32_t overrideRedirect = 1;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_requestor, m_root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
    xcb_convert_selection(m_connection, m_requestor, m_clipboard, m_targets, m_property, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

void ClipboardTargetsX11::endRequest()
{
    if (m_requestor == XCB_NONE)
        return;
    xcb_destroy_window(m_connection, m_requestor);
    xcb_flush(m_connection);
    m_requestor = XCB_NONE;
}

bool ClipboardTargetsX11::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
        return false;
    const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
    if (m_requestor == XCB_NONE || notify->requestor != m_requestor)
        return false;
    // An owner that cannot give its formats leaves property none.
    m_offersText = notify->property != XCB_NONE && listsText(notify->requestor);
    endRequest();
    if (m_onAnswer)
        m_onAnswer();
    return true;
}

bool ClipboardTargetsX11::listsText(std::uint32_t requestor) const
{
    const auto reply = xcb::owned(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, true, requestor, m_property, XCB_ATOM_ATOM, 0, kMostTargets),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* targets = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(std::uint32_t));
    return std::any_of(targets, targets + count, [this](std::uint32_t target) {
        return std::find(m_textTargets.begin(), m_textTargets.end(), target) != m_textTargets.end();
    });
}
