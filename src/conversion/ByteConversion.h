#pragma once

#include "Direction.h"
#include "TextEncoding.h"

#include <string>

namespace conversion {

// A conversion on code-page bytes (CH_Functions).
using ByteConversion = std::string (*)(std::string);

// The conversion on bytes that gives for text in `from` exactly what
// decoding it, converting its characters and encoding them in `to` gives,
// where the direction has one for those encodings: s2t and t2s from GBK to
// GBK, b2s from BIG5 to GBK, s2b from GBK to BIG5. Else nullptr. It passes
// no characters in between, and so is much the faster.
ByteConversion byteConversion(Direction direction, TextEncoding from, TextEncoding to);

} // namespace conversion
