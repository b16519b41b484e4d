#pragma once

#include "PieceConversion.h"

namespace conversion {

// The first character of the bytes that their conversion writes as '?' for
// lack of it, in BIG5 on the way (b2s, s2b) or in the output encoding, and
// its byte offset; none when there is none. Slow: only for a text known to
// lose one. Throws std::bad_alloc.
ConversionFault firstLacking(const PieceSettings& settings, std::string_view bytes);

} // namespace conversion
