/*
 * Serves the X11 requests Qt lacks: qtConnection asks the running QGuiApplication for its X11
 * interface, and atom interns names over such a connection.
 */
#include "widgets/XcbRequests.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstring>

namespace xcb {

xcb_connection_t* qtConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

std::uint32_t atom(xcb_connection_t* connection, const char* name)
{
    // Owning the reply frees it on return; a null reply gives XCB_ATOM_NONE.
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
}

} // namespace xcb
