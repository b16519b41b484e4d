#include "ByteConversion.h"

#include "CH_Functions.h"

namespace conversion {

ByteConversion byteConversion(Direction direction, TextEncoding from, TextEncoding to)
{
    const bool gbkToGbk = from == TextEncoding::Gbk && to == TextEncoding::Gbk;
    switch (direction) {
    case Direction::SimplifiedToTraditional:
        return gbkToGbk ? CH_Functions::SimplifiedToTraditional : nullptr;
    case Direction::TraditionalToSimplified:
        return gbkToGbk ? CH_Functions::TraditionalToSimplified : nullptr;
    case Direction::Big5ToSimplified:
        return from == TextEncoding::Big5 && to == TextEncoding::Gbk ? CH_Functions::Big5ToSimplified : nullptr;
    case Direction::SimplifiedToBig5:
        return from == TextEncoding::Gbk && to == TextEncoding::Big5 ? CH_Functions::SimplifiedToBig5 : nullptr;
    }
    return nullptr;
}

} // namespace conversion
