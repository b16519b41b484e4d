#pragma once

#include "TextEncoding.h"

#include <cstddef>
#include <string_view>

namespace conversion {

// Where text in the encoding that has been read so far may be cut, so that
// neither piece holds part of a character: after its last line end, else
// after its last ASCII character that is never part of a longer character
// (where the conversions themselves may cut), else between its last two
// characters. 0 when there is no such place.
std::size_t cutPoint(TextEncoding encoding, std::string_view bytes);

} // namespace conversion
