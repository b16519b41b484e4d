// tamsel_convert, tamsel_convert_bytes and its variants into the caller's memory, tamsel_free.
#include "ApiRequest.h"
#include "ApiStatus.h"

#include <cstdint>
#include <cstdlib>

using namespace tamsel_api;

namespace {

// Runs the core conversion of the whole text into converted and counts into losses. A nonzero
// fault becomes the failing status through failWith with the request; otherwise the status comes
// from succeed.
tamsel_status convertOnto(const conversion::ConversionRequest& request, const char* bytes, std::size_t length,
                          conversion::HeapBytes& converted, tamsel_error* error, conversion::Losses& losses)
{
    const conversion::ConversionFault fault
        = conversion::convertText(request, std::string_view(bytes, length), converted, losses);
    return fault ? failWith(error, fault, request) : succeed(error);
}

// For callers that do not report losses: the counts go into a local Losses, which is dropped on
// return.
tamsel_status convertOnto(const conversion::ConversionRequest& request, const char* bytes, std::size_t length,
                          conversion::HeapBytes& converted, tamsel_error* error)
{
    conversion::Losses losses;
    return convertOnto(request, bytes, length, converted, error, losses);
}

// Converts into the caller's buffer out, which holds capacity bytes. The capacity must reach
// tamsel_output_bound(length) before anything is converted, so the buffer is sized for the worst
// case ahead of time. A null bytes is allowed only when length is 0. An absent request, meaning an
// argument out of range, fails in the same way.
tamsel_status convertInto(const std::optional<conversion::ConversionRequest>& request, const char* bytes,
                          std::size_t length, char* out, std::size_t capacity, std::size_t* outLength,
                          conversion::Losses& losses, tamsel_error* error)
{
    if (!request || out == nullptr || outLength == nullptr || (bytes == nullptr && length > 0)
        || capacity < tamsel_output_bound(length))
        return fail(error, TAMSEL_ERROR_ARGUMENT, "invalid argument");
    return guarded(error, [&] {
        // converted is built over the caller's memory, so on success the bytes are already in out
        // and only their count is passed back.
        conversion::HeapBytes converted(out, capacity);
        const tamsel_status status = convertOnto(*request, bytes, length, converted, error, losses);
        // outLength is left untouched when the conversion fails.
        if (status == TAMSEL_OK)
            *outLength = converted.size();
        return status;
    });
}

// A count's first offset is 0 where there is none.
void giveLosses(const conversion::Losses& losses, tamsel_losses* given)
{
    // The fields go in the order of tamsel_losses: the invalid count and its first offset, then
    // the lacking count, its first offset and the character.
    const auto offset = [](std::size_t count, std::size_t first) { return count > 0 ? first : 0; };
    *given = {losses.invalid.count, offset(losses.invalid.count, losses.invalid.first), losses.lacking.count,
              offset(losses.lacking.count, losses.lacking.first), losses.lacking.character};
}

tamsel_status convertWhole(const std::optional<conversion::ConversionRequest>& request, const char* bytes,
                           std::size_t length, char** out, std::size_t* outLength, tamsel_error* error)
{
    // *out is cleared before the argument checks, so on any failure the caller holds a null
    // pointer rather than a stale one.
    if (out != nullptr)
        *out = nullptr;
    if (!request || out == nullptr || outLength == nullptr || (bytes == nullptr && length > 0))
        return fail(error, TAMSEL_ERROR_ARGUMENT, "invalid argument");
    return guarded(error, [&] {
        conversion::HeapBytes converted;
        const tamsel_status status = convertOnto(*request, bytes, length, converted, error);
        if (status == TAMSEL_OK) {
            *outLength = converted.size();
            *out = converted.release();
        }
        return status;
    });
}

} // namespace

extern "C" {

// Both sides are UTF-8, so only the direction, the usage and the flags choose the conversion.
tamsel_status tamsel_convert(tamsel_direction direction, tamsel_usage usage, unsigned flags, const char* text,
                             size_t length, char** out, size_t* out_length, tamsel_error* error)
{
    return convertWhole(requestOf(direction, usage, TAMSEL_UTF8, TAMSEL_UTF8, flags), text, length, out, out_length,
                        error);
}

tamsel_status tamsel_convert_bytes(tamsel_direction direction, tamsel_usage usage, tamsel_encoding from,
                                   tamsel_encoding to, unsigned flags, const char* bytes, size_t length, char** out,
                                   size_t* out_length, tamsel_error* error)
{
    return convertWhole(requestOf(direction, usage, from, to, flags), bytes, length, out, out_length, error);
}

// For example, a length of 10 gives 48. Any length above (SIZE_MAX - 8) / 4 would overflow 4 *
// length + 8, so it gets SIZE_MAX instead, and convertInto then accepts only a capacity of
// SIZE_MAX.
size_t tamsel_output_bound(size_t length)
{
    // A byte gives at most four (an invalid one as U+FFFD in GB18030); then
    // a byte-order mark and the zero byte.
    return length > (SIZE_MAX - 8) / 4 ? SIZE_MAX : 4 * length + 8;
}

tamsel_status tamsel_convert_bytes_into(tamsel_direction direction, tamsel_usage usage, tamsel_encoding from,
                                        tamsel_encoding to, unsigned flags, const char* bytes, size_t length,
                                        char* out, size_t capacity, size_t* out_length, tamsel_error* error)
{
    conversion::Losses losses;
    return convertInto(requestOf(direction, usage, from, to, flags), bytes, length, out, capacity, out_length, losses,
                       error);
}

// losses is checked before anything else. giveLosses runs whatever status convertInto returns, so
// the caller's counts are written even when the conversion fails.
tamsel_status tamsel_convert_bytes_counting(tamsel_direction direction, tamsel_usage usage, tamsel_encoding from,
                                            tamsel_encoding to, unsigned flags, const char* bytes, size_t length,
                                            char* out, size_t capacity, size_t* out_length, tamsel_losses* losses,
                                            tamsel_error* error)
{
    if (losses == nullptr)
        return fail(error, TAMSEL_ERROR_ARGUMENT, "invalid argument");
    conversion::Losses counted;
    const tamsel_status status = convertInto(requestOf(direction, usage, from, to, flags), bytes, length, out,
                                             capacity, out_length, counted, error);
    giveLosses(counted, losses);
    return status;
}

void tamsel_free(void* bytes)
{
    // std::free of a null pointer does nothing.
    std::free(bytes);
}

} // extern "C"
