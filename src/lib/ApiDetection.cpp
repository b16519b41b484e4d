// tamsel_detect and tamsel_detect_for.
#include "ApiRequest.h"
#include "ApiStatus.h"

#include "EncodingDetection.h"
#include "EncodingRefusal.h"

#include <algorithm>

using namespace tamsel_api;

namespace {

// What the command line weighs after the first byte that is not ASCII.
constexpr std::size_t kDetectionBytes = std::size_t{64} << 10;

// Maps a core encoding back to the first public value that names it without a mark, scanning from
// TAMSEL_UTF8 through TAMSEL_UTF16BE. TAMSEL_UTF16 lies past that range, so Utf16Le comes back as
// TAMSEL_UTF16LE. An encoding that none of them names falls back to TAMSEL_UTF8.
tamsel_encoding publicEncoding(conversion::TextEncoding encoding)
{
    for (int e = TAMSEL_UTF8; e <= TAMSEL_UTF16BE; ++e) {
        if (encodingOf(static_cast<tamsel_encoding>(e))->first == encoding)
            return static_cast<tamsel_encoding>(e);
    }
    return TAMSEL_UTF8;
}

tamsel_status detect(std::optional<conversion::Direction> direction, const char* bytes, size_t length, int complete,
                     tamsel_detection* detection, tamsel_error* error)
{
    if (detection == nullptr || (bytes == nullptr && length > 0))
        return fail(error, TAMSEL_ERROR_ARGUMENT, "invalid argument");
    return guarded(error, [&] {
        const std::string_view text(bytes, length);
        // Plain ASCII is the same in every encoding read here, and decides nothing.
        const auto* start = reinterpret_cast<const unsigned char*>(bytes);
        // ascii is the length of the leading run of bytes below 0x80.
        const std::size_t ascii = static_cast<std::size_t>(
            std::find_if(start, start + length, [](unsigned char b) { return b >= 0x80; }) - start);
        // Only the ASCII prefix and at most 64 KiB after it are weighed. For example, with 100000
        // bytes whose first non-ASCII byte is at offset 1000, weighed holds 1000 + 65536 = 66536
        // bytes.
        const std::string_view weighed = text.substr(0, ascii + std::min(length - ascii, kDetectionBytes));
        // The text counts as complete only when the caller says so and nothing was cut off the end
        // of weighed.
        const conversion::DetectedEncoding found =
            conversion::detectEncoding(weighed, complete != 0 && weighed.size() == length);
        // reason and mark_length are filled in before the outcome is known, so they are set even
        // when detection fails.
        detection->reason = found.reason;
        detection->mark_length = found.byteOrderMark;
        if (!found.encoding)
            return fail(error, TAMSEL_ERROR_UNDETECTED, std::string("cannot tell the encoding: ") + found.reason);
        detection->encoding = publicEncoding(*found.encoding);
        // Only tamsel_detect_for passes a direction. When the encoding is refused,
        // detection->encoding has already been set.
        if (const auto refusal = direction ? conversion::refusalOf(*direction, *found.encoding, false, "") : std::nullopt)
            return fail(error, TAMSEL_ERROR_REFUSED, *refusal);
        return succeed(error);
    });
}

} // namespace

extern "C" {

tamsel_status tamsel_detect(const char* bytes, size_t length, int complete, tamsel_detection* detection,
                            tamsel_error* error)
{
    return detect(std::nullopt, bytes, length, complete, detection, error);
}

tamsel_status tamsel_detect_for(tamsel_direction direction, const char* bytes, size_t length, int complete,
                                tamsel_detection* detection, tamsel_error* error)
{
    const auto d = directionOf(direction);
    if (!d)
        return fail(error, TAMSEL_ERROR_ARGUMENT, "invalid argument");
    return detect(d, bytes, length, complete, detection, error);
}

} // extern "C"
