/*
 * Turns the C API's enumeration values and flag bits into the conversion core's types, and rejects
 * any value out of range by returning no value. requestOf builds on directionOf and encodingOf,
 * and the API files call these before any conversion or detection. A request comes back only when
 * the direction, the usage, both encodings and the flags are all known.
 */
#include "ApiRequest.h"

#include "Usage.h"

namespace tamsel_api {

using conversion::TextEncoding;

// The range check has to come before the cast, because the cast on its own would turn any number
// into a Direction.
std::optional<conversion::Direction> directionOf(tamsel_direction direction)
{
    // The enumerations share their order.
    if (direction < TAMSEL_S2T || direction > TAMSEL_S2B)
        return std::nullopt;
    return static_cast<conversion::Direction>(direction);
}

// The switch has no default case, so any value it does not name falls through to the nullopt after
// it.
std::optional<std::pair<TextEncoding, bool>> encodingOf(tamsel_encoding encoding)
{
    switch (encoding) {
    case TAMSEL_UTF8:
        return std::pair{TextEncoding::Utf8, false};
    case TAMSEL_GBK:
        return std::pair{TextEncoding::Gbk, false};
    case TAMSEL_BIG5:
        return std::pair{TextEncoding::Big5, false};
    case TAMSEL_BIG5_HKSCS:
        return std::pair{TextEncoding::Big5Hkscs, false};
    case TAMSEL_GB18030:
        return std::pair{TextEncoding::Gb18030, false};
    case TAMSEL_UTF16LE:
        return std::pair{TextEncoding::Utf16Le, false};
    case TAMSEL_UTF16BE:
        return std::pair{TextEncoding::Utf16Be, false};
    case TAMSEL_UTF16:
        // Written little-endian.
        return std::pair{TextEncoding::Utf16Le, true};
    }
    return std::nullopt;
}

std::optional<conversion::ConversionRequest> requestOf(tamsel_direction direction, tamsel_usage usage,
                                                       tamsel_encoding from, tamsel_encoding to, unsigned flags)
{
    const auto d = directionOf(direction);
    const auto in = encodingOf(from);
    const auto out = encodingOf(to);
    // Any flag bit other than these two makes the request invalid; it is not ignored.
    const unsigned known = TAMSEL_REPLACE_INVALID | TAMSEL_REPLACE_UNWRITABLE;
    if (!d || !in || !out || (flags & ~known) != 0)
        return std::nullopt;
    conversion::ConversionRequest r;
    r.direction = *d;
    switch (usage) {
    // AUTO leaves r.usage at ConversionRequest's own default.
    case TAMSEL_USAGE_AUTO:
        break;
    case TAMSEL_USAGE_MODERN:
        r.usage = conversion::Usage::Modern;
        break;
    case TAMSEL_USAGE_CLASSICAL:
        r.usage = conversion::Usage::Classical;
        break;
    default:
        return std::nullopt;
    }
    r.from = in->first;
    r.fromByMark = in->second;
    r.to = out->first;
    r.toWithMark = out->second;
    r.replacesInvalid = (flags & TAMSEL_REPLACE_INVALID) != 0;
    r.replacesLacking = (flags & TAMSEL_REPLACE_UNWRITABLE) != 0;
    return r;
}

} // namespace tamsel_api
