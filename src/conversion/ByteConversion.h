#pragma once

#include "ConversionChain.h"
#include "Direction.h"
#include "FastTable.h"
#include "TextEncoding.h"

#include <optional>

namespace conversion {

// A conversion on code-page bytes by its fast table (FastPath.h).
struct ByteConversion {
    const Route* route;
    const detail::FastTable* table;
};

// The conversion on bytes that gives for text in `from` exactly what
// decoding it, converting its characters and encoding them in `to` gives,
// where the direction has one for those encodings: s2t and t2s from GBK to
// GBK, b2s from BIG5 to GBK, s2b from GBK to BIG5. It passes no characters
// in between, and so is much the faster. In classical usage the directions
// towards traditional script take tables that weigh characters.
std::optional<ByteConversion> byteConversion(Direction direction, TextEncoding from, TextEncoding to,
                                             nls::Usage usage = nls::Usage::Modern);

} // namespace conversion
