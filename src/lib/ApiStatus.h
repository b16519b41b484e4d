#pragma once

#include "tamsel/tamsel.h"

#include "TextConversion.h"

#include <new>
#include <string>
#include <system_error>

namespace tamsel_api {

// Returns the status, described in error when there is one.
tamsel_status fail(tamsel_error* error, tamsel_status status, const std::string& message, std::size_t offset = 0,
                   unsigned long character = 0);

tamsel_status succeed(tamsel_error* error);

// The failure a fault of the conversion is.
tamsel_status failWith(tamsel_error* error, const conversion::ConversionFault& fault,
                       const conversion::ConversionRequest& request);

// Runs work, which returns a status, and turns what it throws into one:
// nothing escapes into C.
template <typename Work>
tamsel_status guarded(tamsel_error* error, Work&& work) noexcept
{
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return fail(error, TAMSEL_ERROR_NO_MEMORY, "out of memory");
    } catch (const std::system_error& e) {
        // The conversion of a large text starts threads.
        return fail(error, TAMSEL_ERROR_NO_MEMORY, std::string("out of resources: ") + e.what());
    } catch (...) {
        return fail(error, TAMSEL_ERROR_NO_MEMORY, "out of resources");
    }
}

} // namespace tamsel_api
