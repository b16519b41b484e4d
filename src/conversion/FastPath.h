#pragma once

#include "ConversionChain.h"
#include "FastTable.h"

#include <cstddef>
#include <string>

namespace conversion {

// Converts text a character at a time by table, in one pass over the bytes,
// in the text's own buffer. Where a character with several forms may stand
// in a phrase that picks another form, the stretch of characters around it
// that phrases could join goes through the script change instead; the result
// is the conversion chain's, which the tests hold it to.
//
// A text large enough to pay for it is cut into pieces converted on up to
// `threads` threads at once (0: as many as the machine runs); the result is
// the same for any number of threads.
std::string convertFast(const Route& route, const detail::FastTable& table, std::string text, unsigned threads = 0);

// The same in about `pieces` pieces, each on a thread of its own, however
// small the text; the same result for any number.
std::string convertInPieces(const Route& route, const detail::FastTable& table, std::string text, std::size_t pieces);

// convertFast on the size bytes at text, in memory of capacity bytes: at
// least twice the size, since a character comes out a byte longer at most.
// Returns the result's length. A caller's memory takes the result without
// a copy. Throws std::bad_alloc.
std::size_t convertFastInPlace(const Route& route, const detail::FastTable& table, char* text, std::size_t size,
                               std::size_t capacity, unsigned threads = 0);

} // namespace conversion
