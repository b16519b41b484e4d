#pragma once

#include "TextEncoding.h"

#include <optional>
#include <string_view>

// An encoding as the options name it. "utf-16" is UTF-16 with a byte-order
// mark: read in the order the mark gives (big-endian without one), written
// little-endian.
struct NamedEncoding {
    conversion::TextEncoding encoding;
    bool byteOrderMark = false;
};

// The encodings conversion::textEncodingNamed knows, and "utf-16", any case.
std::optional<NamedEncoding> encodingNamed(std::string_view name);
