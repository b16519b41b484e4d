/*
 * Splits a text for conversion on several threads. pieceCount decides how many pieces, pieceEnds
 * cuts after boundary bytes, runPieces converts each piece on its own thread, and joinPieces
 * closes the gaps left by results converted in place.
 */
#include "TextPieces.h"

#include "nls/CodePage.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

namespace conversion {

std::size_t pieceCount(std::size_t bytes, unsigned threads)
{
    const std::size_t cores = threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
    // With 8 threads, 5 MB gives min(8, 5) = 5 pieces; below 1 MB the quotient is 0 and the result
    // is 1.
    return std::max<std::size_t>(1, std::min(cores, bytes / kMinPieceBytes));
}

std::vector<std::size_t> pieceEnds(std::string_view text, std::size_t count)
{
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i < count; ++i) {
        // Each end is at least one past the last, so ends strictly increase, and none falls before
        // the even share size / count * i.
        std::size_t end = std::max(ends.empty() ? 1 : ends.back() + 1, text.size() / count * i);
        while (end < text.size() && !nls::isCharBoundaryByte(static_cast<unsigned char>(text[end - 1])))
            ++end;
        // No boundary byte remains before the end, so the rest stays in the last piece.
        if (end >= text.size())
            break;
        ends.push_back(end);
    }
    ends.push_back(text.size());
    return ends;
}

void runPieces(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto guarded = [&](std::size_t i) {
        try {
            work(i);
        } catch (...) {
            const std::lock_guard lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    std::vector<std::jthread> threads;
    threads.reserve(count);
    for (std::size_t i = 0; i + 1 < count; ++i)
        threads.emplace_back(guarded, i);
    if (count > 0)
        guarded(count - 1);
    // Destroying the jthreads joins them, so failure is read only after every piece has finished.
    threads.clear();
    if (failure)
        std::rethrow_exception(failure);
}

std::size_t joinPieces(char* text, const std::vector<std::size_t>& ends, const std::vector<std::size_t>& resultEnds)
{
    // Piece 0 already starts at 0; each later result moves down to follow the one before it.
    std::size_t joined = resultEnds.empty() ? 0 : resultEnds[0];
    for (std::size_t i = 1; i < ends.size(); ++i) {
        const std::size_t length = resultEnds[i] - ends[i - 1];
        std::memmove(text + joined, text + ends[i - 1], length);
        joined += length;
    }
    return joined;
}

} // namespace conversion
