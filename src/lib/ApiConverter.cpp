// tamsel_converter: a text that arrives in pieces.
#include "ApiRequest.h"
#include "ApiStatus.h"

// The opaque handle of the C API: a stream that carries state from one feed to the next. It also
// keeps a copy of the request, so that faults can be reported against it.
struct tamsel_converter {
    explicit tamsel_converter(const conversion::ConversionRequest& request) : request(request), stream(request) {}

    conversion::ConversionRequest request;
    conversion::ConversionStream stream;
};

using namespace tamsel_api;

namespace {

// The shared tail of feed and finish. It checks the handle and the out pointers, runs step into a
// fresh HeapBytes, and on success hands the caller the released buffer with its size. On a fault,
// *out stays null and *outLength is not touched.
template <typename Step>
tamsel_status give(tamsel_converter* converter, char** out, std::size_t* outLength, tamsel_error* error, Step&& step)
{
    if (out != nullptr)
        *out = nullptr;
    if (converter == nullptr || out == nullptr || outLength == nullptr)
        return fail(error, TAMSEL_ERROR_ARGUMENT, "invalid argument");
    return guarded(error, [&] {
        conversion::HeapBytes converted;
        const conversion::ConversionFault fault = step(converted);
        if (fault)
            return failWith(error, fault, converter->request);
        *outLength = converted.size();
        *out = converted.release();
        return succeed(error);
    });
}

} // namespace

extern "C" {

tamsel_converter* tamsel_converter_new(tamsel_direction direction, tamsel_usage usage, tamsel_encoding from,
                                       tamsel_encoding to, unsigned flags, tamsel_error* error)
{
    const auto request = requestOf(direction, usage, from, to, flags);
    if (!request) {
        fail(error, TAMSEL_ERROR_ARGUMENT, "invalid argument");
        return nullptr;
    }
    tamsel_converter* made = nullptr;
    // made is set only when new completes, so a construction that fails leaves it null for the
    // return.
    guarded(error, [&] {
        made = new tamsel_converter(*request);
        return succeed(error);
    });
    return made;
}

tamsel_status tamsel_converter_feed(tamsel_converter* converter, const char* bytes, size_t length, char** out,
                                    size_t* out_length, tamsel_error* error)
{
    // This check comes before give because the lambda would otherwise build a string_view from a
    // null pointer with a nonzero length. *out is cleared here too, so every failure leaves it
    // null.
    if (bytes == nullptr && length > 0) {
        if (out != nullptr)
            *out = nullptr;
        return fail(error, TAMSEL_ERROR_ARGUMENT, "invalid argument");
    }
    return give(converter, out, out_length, error, [&](conversion::HeapBytes& converted) {
        return converter->stream.feed(std::string_view(bytes, length), converted);
    });
}

tamsel_status tamsel_converter_finish(tamsel_converter* converter, char** out, size_t* out_length,
                                      tamsel_error* error)
{
    return give(converter, out, out_length, error,
                [&](conversion::HeapBytes& converted) { return converter->stream.finish(converted); });
}

void tamsel_converter_free(tamsel_converter* converter)
{
    // Deleting a null handle does nothing.
    delete converter;
}

} // extern "C"
