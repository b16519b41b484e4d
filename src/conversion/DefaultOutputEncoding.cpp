/*
 * Picks the output encoding from the direction and input alone; the s2b check runs first, so it
 * overrides any input encoding.
 */
#include "DefaultOutputEncoding.h"

namespace conversion {

TextEncoding defaultOutputEncoding(Direction direction, TextEncoding from)
{
    if (direction == Direction::SimplifiedToBig5)
        return TextEncoding::Big5;
    const bool readsBig5 = from == TextEncoding::Big5 || from == TextEncoding::Big5Hkscs;
    const bool toSimplified = direction == Direction::TraditionalToSimplified || direction == Direction::Big5ToSimplified;
    // For example, BIG5-HKSCS input under t2s gives GBK.
    return readsBig5 && toSimplified ? TextEncoding::Gbk : from;
}

} // namespace conversion
