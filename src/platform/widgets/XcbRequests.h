#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

struct xcb_connection_t;

// What every user of the few X11 requests Qt has no call for needs.
namespace xcb {

// An xcb reply, freed with free() as xcb asks.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> owned(Reply* reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

// Qt's own connection to the display; null unless the program runs on X11.
xcb_connection_t* qtConnection();

// The atom of that name, made if need be; none when the server gives none.
std::uint32_t atom(xcb_connection_t* connection, const char* name);

} // namespace xcb
