#include "FastPath.h"

#include "InPlaceConversion.h"
#include "StretchCache.h"
#include "TextPieces.h"

#include <algorithm>
#include <utility>

namespace conversion {

namespace {

// Converts the size bytes the room holds, in about `pieces` pieces; returns
// the result's length.
std::size_t convertRoomInPieces(const Route& route, const detail::FastTable& table, TextRoom& text, std::size_t size,
                                std::size_t pieces)
{
    const auto whole = [&] { return InPlaceConversion(route, table, text, 0, size).run(); };
    if (pieces <= 1)
        return whole();
    const std::vector<std::size_t> ends = pieceEnds(std::string_view(text.bytes(), size), pieces);
    // Read before any piece is written over.
    std::vector<nls::Neighbours> around;
    for (std::size_t i = 0; i < ends.size(); ++i)
        around.push_back(InPlaceConversion::neighboursOf(table, std::string_view(text.bytes(), size),
                                                         i == 0 ? 0 : ends[i - 1], ends[i]));
    const auto piece = [&](std::size_t i) {
        return InPlaceConversion(route, table, text, i == 0 ? 0 : ends[i - 1], ends[i], around[i]);
    };
    // A piece has no room to grow into: a text with characters that grow stays whole.
    if (table.growingByte != 0) {
        std::vector<std::size_t> growth(ends.size());
        runPieces(ends.size(), [&](std::size_t i) { growth[i] = piece(i).growthFrom(i == 0 ? 0 : ends[i - 1]); });
        if (std::any_of(growth.begin(), growth.end(), [](std::size_t g) { return g != 0; }))
            return whole();
    }
    // A thread started for a piece begins with a copy of this thread's
    // stretch cache, and of its recent classical choices where the table
    // weighs characters, made here before this thread converts its own piece.
    std::vector<StretchCache> caches(ends.size() - 1, StretchCache::thisThread());
    std::vector<nls::RecentChoices> choices;
    if (table.weighs)
        choices.assign(ends.size() - 1, nls::RecentChoices::thisThread());
    std::vector<std::size_t> resultEnds(ends.size());
    runPieces(ends.size(), [&](std::size_t i) {
        if (i < caches.size())
            StretchCache::thisThread() = std::move(caches[i]);
        if (i < choices.size())
            nls::RecentChoices::thisThread() = choices[i];
        resultEnds[i] = piece(i).run();
    });
    return joinPieces(text.bytes(), ends, resultEnds);
}

} // namespace

std::string convertInPieces(const Route& route, const detail::FastTable& table, std::string text, std::size_t pieces)
{
    StringRoom room(text);
    text.resize(convertRoomInPieces(route, table, room, text.size(), pieces));
    return text;
}

std::string convertFast(const Route& route, const detail::FastTable& table, std::string text, unsigned threads)
{
    const std::size_t pieces = pieceCount(text.size(), threads);
    return convertInPieces(route, table, std::move(text), pieces);
}

std::size_t convertFastInPlace(const Route& route, const detail::FastTable& table, char* text, std::size_t size,
                               std::size_t capacity, unsigned threads)
{
    BufferRoom room(text, size, capacity);
    return convertRoomInPieces(route, table, room, size, pieceCount(size, threads));
}

} // namespace conversion
