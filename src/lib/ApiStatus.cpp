#include "ApiStatus.h"

#include <algorithm>
#include <cstdio>

namespace tamsel_api {

tamsel_status fail(tamsel_error* error, tamsel_status status, const std::string& message, std::size_t offset,
                   unsigned long character)
{
    if (error != nullptr) {
        error->status = status;
        error->offset = offset;
        error->character = character;
        const std::size_t length = std::min(message.size(), sizeof error->message - 1);
        message.copy(error->message, length);
        error->message[length] = '\0';
    }
    return status;
}

tamsel_status succeed(tamsel_error* error)
{
    return error == nullptr ? TAMSEL_OK : fail(error, TAMSEL_OK, "");
}

tamsel_status failWith(tamsel_error* error, const conversion::ConversionFault& fault,
                       const conversion::ConversionRequest& request)
{
    const conversion::TextEncoding to = request.to;
    const std::string at = " at byte offset " + std::to_string(fault.offset);
    if (fault.kind == conversion::ConversionFault::Kind::InvalidInput)
        return fail(error, TAMSEL_ERROR_INVALID_INPUT, std::string("not valid ") + (request.fromByMark ? "UTF-16" : conversion::nameOf(request.from)) + at,
                    fault.offset);
    char codePoint[16];
    std::snprintf(codePoint, sizeof codePoint, "U+%04lX", static_cast<unsigned long>(fault.character));
    // Only BIG5 lacks characters on the way; the output encoding may as well.
    const bool inOutput = to == conversion::TextEncoding::Big5 || to == conversion::TextEncoding::Big5Hkscs;
    return fail(error, TAMSEL_ERROR_UNWRITABLE,
                std::string(codePoint) + at + " cannot be written in " + (inOutput ? conversion::nameOf(to) : "BIG5"),
                fault.offset, fault.character);
}

} // namespace tamsel_api
