#include "EncodingName.h"

#include <algorithm>
#include <cctype>

std::optional<NamedEncoding> encodingNamed(std::string_view name)
{
    const bool isUtf16 = std::ranges::equal(name, std::string_view("utf-16"),
                                            [](unsigned char x, unsigned char y) { return std::tolower(x) == y; });
    if (isUtf16)
        return NamedEncoding{conversion::TextEncoding::Utf16Le, true};
    if (const auto encoding = conversion::textEncodingNamed(name))
        return NamedEncoding{*encoding};
    return std::nullopt;
}
