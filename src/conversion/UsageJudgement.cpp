#include "UsageJudgement.h"

#include "TextCut.h"
#include "UnicodeConversion.h"

#include <string>

namespace conversion {

nls::Usage usageOfStart(TextEncoding encoding, std::string_view bytes)
{
    if (bytes.size() > kUsageSampleBytes) {
        const std::size_t cut = cutPoint(encoding, bytes.substr(0, kUsageSampleBytes));
        bytes = bytes.substr(0, cut > 0 ? cut : bytes.size());
    }
    std::u32string text;
    decodeText(encoding, bytes, text);
    return usageOf(text);
}

bool dependsOnUsage(Direction direction)
{
    return direction == Direction::SimplifiedToTraditional || direction == Direction::SimplifiedToBig5;
}

} // namespace conversion
