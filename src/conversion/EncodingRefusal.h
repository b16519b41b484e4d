#pragma once

#include "Direction.h"
#include "TextEncoding.h"

#include <optional>
#include <string>
#include <string_view>

namespace conversion {

// Why the direction refuses text in the encoding, or none: b2s reads BIG5,
// the only code page text for it comes in, and GBK text would lose its
// simplified characters on the way through BIG5. given says the caller gave
// the encoding rather than finding it; directionOption is what the caller's
// user writes before a direction's name ("-d " on the command line).
std::optional<std::string> refusalOf(Direction direction, TextEncoding from, bool given,
                                     std::string_view directionOption);

} // namespace conversion
