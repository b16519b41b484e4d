#pragma once

#include "tamsel/tamsel.h"

#include "TextConversion.h"

#include <optional>

namespace tamsel_api {

std::optional<conversion::Direction> directionOf(tamsel_direction direction);
// The encoding and whether it is UTF-16 ordered by its byte-order mark.
std::optional<std::pair<conversion::TextEncoding, bool>> encodingOf(tamsel_encoding encoding);

// The request the arguments make, or none when one is out of range.
std::optional<conversion::ConversionRequest> requestOf(tamsel_direction direction, tamsel_usage usage,
                                                       tamsel_encoding from, tamsel_encoding to, unsigned flags);

} // namespace tamsel_api
