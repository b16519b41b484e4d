/*
 * Builds b2s's refusal of GBK or GB18030 text, a message that names the encoding and points to
 * t2s.
 */
#include "EncodingRefusal.h"

namespace conversion {

std::optional<std::string> refusalOf(Direction direction, TextEncoding from, bool given,
                                     std::string_view directionOption)
{
    if (direction != Direction::Big5ToSimplified || (from != TextEncoding::Gbk && from != TextEncoding::Gb18030))
        return std::nullopt;
    const std::string option(directionOption);
    // The option prefixes both direction names, matching what the user types.
    return std::string(given ? "given" : "found") + " as " + nameOf(from) + ", but " + option
        + "b2s converts BIG5 text; " + option + "t2s converts traditional text in " + nameOf(from);
}

} // namespace conversion
