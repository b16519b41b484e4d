// tamsel_version and the names of directions and encodings.
#include "ApiRequest.h"
#include "ApiStatus.h"

#include "DefaultOutputEncoding.h"

#include <array>
#include <strings.h>

using namespace tamsel_api;

namespace {

constexpr std::array<const char*, 4> kDirectionNames{"s2t", "t2s", "b2s", "s2b"};

// In the order of tamsel_encoding; then the other names each one answers to.
constexpr std::array<const char*, 8> kEncodingNames{"utf-8",   "gbk",      "big5",     "big5-hkscs",
                                                    "gb18030", "utf-16le", "utf-16be", "utf-16"};
constexpr std::array<std::pair<const char*, tamsel_encoding>, 4> kOtherEncodingNames{
    {{"utf8", TAMSEL_UTF8}, {"cp936", TAMSEL_GBK}, {"cp950", TAMSEL_BIG5}, {"big5hkscs", TAMSEL_BIG5_HKSCS}}};

} // namespace

extern "C" {

const char* tamsel_version(void)
{
    return TAMSEL_LIBRARY_VERSION;
}

tamsel_status tamsel_direction_from_name(const char* name, tamsel_direction* direction)
{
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
    for (std::size_t i = 0; i < kEncodingNames.size(); ++i) {
        if (::strcasecmp(name, kEncodingNames[i]) == 0) {
            *encoding = static_cast<tamsel_encoding>(i);
            return TAMSEL_OK;
        }
    }
    for (const auto& [other, named] : kOtherEncodingNames) {
        if (::strcasecmp(name, other) == 0) {
            *encoding = named;
            return TAMSEL_OK;
        }
    }
    return TAMSEL_ERROR_ARGUMENT;
}

const char* tamsel_encoding_name(tamsel_encoding encoding)
{
    const auto index = static_cast<std::size_t>(encoding);
    return index < kEncodingNames.size() ? kEncodingNames[index] : nullptr;
}

tamsel_status tamsel_output_encoding(tamsel_direction direction, tamsel_encoding from, tamsel_encoding* to)
{
    const auto d = directionOf(direction);
    const auto in = encodingOf(from);
    if (!d || !in || to == nullptr)
        return TAMSEL_ERROR_ARGUMENT;
    // UTF-16 by its mark stays so.
    const conversion::TextEncoding out = conversion::defaultOutputEncoding(*d, in->first);
    *to = from;
    for (int e = TAMSEL_UTF8; out != in->first && e <= TAMSEL_UTF16BE; ++e) {
        if (encodingOf(static_cast<tamsel_encoding>(e))->first == out)
            *to = static_cast<tamsel_encoding>(e);
    }
    return TAMSEL_OK;
}

} // extern "C"
