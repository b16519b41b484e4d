/*
 * Picks the route and fast table that convert code-page bytes directly for a direction and a pair
 * of encodings. Each direction accepts exactly one pairing of encodings; any other pairing gets no
 * byte conversion, and the caller must take another path.
 */
#include "ByteConversion.h"

#include "CharacterTable.h"
#include "ClassicalFastTables.h"

namespace conversion {

std::optional<ByteConversion> byteConversion(Direction direction, TextEncoding from, TextEncoding to, nls::Usage usage)
{
    const bool gbkToGbk = from == TextEncoding::Gbk && to == TextEncoding::Gbk;
    // This is true only in classical usage towards traditional script, so only the s2t and s2b
    // cases swap in the table that marks weighed characters.
    const bool weighs = detail::weighsForms(direction, usage);
    switch (direction) {
    case Direction::SimplifiedToTraditional:
        if (gbkToGbk)
            return ByteConversion{&kSimplifiedToTraditional, weighs ? &detail::classicalFastTable(direction)
                                                                    : &detail::kSimplifiedToTraditionalTable};
        break;
    case Direction::TraditionalToSimplified:
        if (gbkToGbk)
            return ByteConversion{&kTraditionalToSimplified, &detail::kTraditionalToSimplifiedTable};
        break;
    case Direction::Big5ToSimplified:
        if (from == TextEncoding::Big5 && to == TextEncoding::Gbk)
            return ByteConversion{&kBig5ToSimplified, &detail::kBig5ToSimplifiedTable};
        break;
    case Direction::SimplifiedToBig5:
        if (from == TextEncoding::Gbk && to == TextEncoding::Big5)
            return ByteConversion{&kSimplifiedToBig5,
                                  weighs ? &detail::classicalFastTable(direction) : &detail::kSimplifiedToBig5Table};
        break;
    }
    // Reached when the encodings don't fit the direction. For example, TraditionalToSimplified
    // from BIG5 to GBK breaks out of its case and gets nullopt.
    return std::nullopt;
}

} // namespace conversion
