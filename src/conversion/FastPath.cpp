#include "FastPath.h"

#include "InPlaceConversion.h"
#include "TextPieces.h"

namespace conversion {

std::string convertFast(const Route& route, const detail::FastTable& table, std::string text, unsigned threads)
{
    // A piece has no room to grow into, so a text that may grow stays whole.
    const std::size_t count = pieceCount(text.size(), threads);
    if (count == 1 || (table.growingByte != 0 && text.find(static_cast<char>(table.growingByte)) != std::string::npos)) {
        text.resize(InPlaceConversion(route, table, text, 0, text.size()).run());
        return text;
    }
    const std::vector<std::size_t> ends = pieceEnds(text, count);
    std::vector<std::size_t> resultEnds(ends.size());
    runPieces(ends.size(), [&](std::size_t i) {
        resultEnds[i] = InPlaceConversion(route, table, text, i == 0 ? 0 : ends[i - 1], ends[i]).run();
    });
    joinPieces(text, ends, resultEnds);
    return text;
}

} // namespace conversion
