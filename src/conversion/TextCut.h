#pragma once

#include "Direction.h"
#include "TextEncoding.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace conversion {

// Where text in the encoding that has been read so far may be cut, so that
// neither piece holds part of a character and the two convert as the whole
// would: after its last line end, else after its last ASCII character that
// is never part of a longer character (where the conversions themselves may
// cut), else between its last two characters that no phrase or stretch of
// any direction can join. Where every two neighbours may be joined: at the
// end of a word the direction's script change settles on, else after its
// last whole character. 0 when there is no such place.
std::size_t cutPoint(TextEncoding encoding, std::string_view bytes, std::optional<Direction> direction = {});

// As cutPoint, but only where the two pieces convert as the whole would
// whatever follows the bytes: 0 where only a word's or a character's end is
// left, which is safe only in a piece as long as the command line's.
std::size_t cutApart(TextEncoding encoding, std::string_view bytes);

// True when a phrase of some direction may join the two characters, or a
// stretch of the fast paths hold them together: text cut between two that
// are not converts in its two pieces as it does whole.
bool mayBeJoined(char32_t before, char32_t after);

} // namespace conversion
