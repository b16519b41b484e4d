// tamsel_convert, tamsel_convert_bytes, tamsel_free.
#include "ApiRequest.h"
#include "ApiStatus.h"

#include <cstdlib>

using namespace tamsel_api;

namespace {

tamsel_status convertWhole(const std::optional<conversion::ConversionRequest>& request, const char* bytes,
                           std::size_t length, char** out, std::size_t* outLength, tamsel_error* error)
{
    if (out != nullptr)
        *out = nullptr;
    if (!request || out == nullptr || outLength == nullptr || (bytes == nullptr && length > 0))
        return fail(error, TAMSEL_ERROR_ARGUMENT, "invalid argument");
    return guarded(error, [&] {
        conversion::HeapBytes converted;
        const conversion::ConversionFault fault =
            conversion::convertText(*request, std::string_view(bytes, length), converted);
        if (fault)
            return failWith(error, fault, *request);
        *outLength = converted.size();
        *out = converted.release();
        return succeed(error);
    });
}

} // namespace

extern "C" {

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

void tamsel_free(void* bytes)
{
    std::free(bytes);
}

} // extern "C"
