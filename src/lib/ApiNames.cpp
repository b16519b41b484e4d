// tamsel_version and the names of directions and encodings.
#include "ApiRequest.h"
#include "ApiStatus.h"

#include "DefaultOutputEncoding.h"
#include "TextEncoding.h"

#include <array>
#include <optional>
#include <strings.h>

using namespace tamsel_api;

namespace {

// Indexed by tamsel_direction: the position of a matching name is cast to the enumeration.
constexpr std::array<const char*, 4> kDirectionNames{"s2t", "t2s", "b2s", "s2b"};

// In the order of tamsel_encoding.
constexpr std::array<const char*, 8> kEncodingNames{"utf-8",   "gbk",      "big5",     "big5-hkscs",
                                                    "gb18030", "utf-16le", "utf-16be", "utf-16"};

// The encoding without a byte-order mark that the library calls this.
tamsel_encoding apiEncodingOf(conversion::TextEncoding encoding)
{
    // Works like the detection file's mapping: TAMSEL_UTF16 lies past TAMSEL_UTF16BE, so it is
    // never chosen here, and anything unmatched becomes TAMSEL_UTF8.
    for (int e = TAMSEL_UTF8; e <= TAMSEL_UTF16BE; ++e) {
        if (encodingOf(static_cast<tamsel_encoding>(e))->first == encoding)
            return static_cast<tamsel_encoding>(e);
    }
    return TAMSEL_UTF8;
}

} // namespace

extern "C" {

const char* tamsel_version(void)
{
    return TAMSEL_LIBRARY_VERSION;
}

tamsel_status tamsel_direction_from_name(const char* name, tamsel_direction* direction)
{
    // A null name or a null direction ends the loop at once and gives TAMSEL_ERROR_ARGUMENT. Names
    // are compared without regard to case, so "S2T" matches "s2t".
    for (std::size_t i = 0; name != nullptr && direction != nullptr && i < kDirectionNames.size(); ++i) {
        if (::strcasecmp(name, kDirectionNames[i]) == 0) {
            *direction = static_cast<tamsel_direction>(i);
            return TAMSEL_OK;
        }
    }
    return TAMSEL_ERROR_ARGUMENT;
}

tamsel_status tamsel_encoding_from_name(const char* name, tamsel_encoding* encoding)
{
    if (name == nullptr || encoding == nullptr)
        return TAMSEL_ERROR_ARGUMENT;
    // The command line's names: the core's, and UTF-16 by its mark.
    if (::strcasecmp(name, kEncodingNames[TAMSEL_UTF16]) == 0) {
        *encoding = TAMSEL_UTF16;
        return TAMSEL_OK;
    }
    // A name the core knows becomes its public value without a mark, so any UTF-16 the core names
    // comes back as TAMSEL_UTF16LE or TAMSEL_UTF16BE.
    const std::optional<conversion::TextEncoding> named = conversion::textEncodingNamed(name);
    if (!named)
        return TAMSEL_ERROR_ARGUMENT;
    *encoding = apiEncodingOf(*named);
    return TAMSEL_OK;
}

const char* tamsel_encoding_name(tamsel_encoding encoding)
{
    // Any value past the table's eight names gives nullptr.
    const auto index = static_cast<std::size_t>(encoding);
    return index < kEncodingNames.size() ? kEncodingNames[index] : nullptr;
}

// For example, TAMSEL_UTF16 is read as Utf16Le. If the default output is also Utf16Le, to becomes
// TAMSEL_UTF16 itself and keeps the mark; any other default is given without a mark.
tamsel_status tamsel_output_encoding(tamsel_direction direction, tamsel_encoding from, tamsel_encoding* to)
{
    const auto d = directionOf(direction);
    const auto in = encodingOf(from);
    if (!d || !in || to == nullptr)
        return TAMSEL_ERROR_ARGUMENT;
    // UTF-16 by its mark stays so.
    const conversion::TextEncoding out = conversion::defaultOutputEncoding(*d, in->first);
    *to = out == in->first ? from : apiEncodingOf(out);
    return TAMSEL_OK;
}

} // extern "C"
