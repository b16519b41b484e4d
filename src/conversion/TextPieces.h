#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Converting a large text on several threads: cutting it into pieces that
// convert apart exactly as they would together, running one thread a piece,
// and closing the gaps between pieces converted in place.
namespace conversion {

// The least a piece holds: below it, starting the piece's thread and that
// thread's first stretches, with nothing cached yet, eat much of the gain.
inline constexpr std::size_t kMinPieceBytes = std::size_t{1} << 20;

// How many pieces a text of this size is worth on at most `threads` threads
// (0: as many as the machine runs at once). 1 means: do not start a thread.
std::size_t pieceCount(std::size_t bytes, unsigned threads);

// The ends of about `count` pieces of about equal size. Each piece but the
// last ends after a byte that is never part of a double-byte character, and
// so never inside a phrase either: no character, phrase or stretch joins the
// two sides of a cut. Fewer pieces when the text has too few such bytes.
std::vector<std::size_t> pieceEnds(std::string_view text, std::size_t count);

// Runs work(i) for every piece i, the last on the calling thread and each
// other on a thread of its own, and returns when all have finished. The
// first exception a piece throws is thrown again here.
void runPieces(std::size_t count, const std::function<void(std::size_t)>& work);

// Each piece [ends[i - 1], ends[i]) has been converted in place into
// [ends[i - 1], resultEnds[i]); moves the results together, in order, and
// returns their total length.
std::size_t joinPieces(char* text, const std::vector<std::size_t>& ends, const std::vector<std::size_t>& resultEnds);

} // namespace conversion
