#pragma once

#include "Direction.h"
#include "TextEncoding.h"

#include "nls/ScriptMap.h"

#include <cstddef>
#include <string>

// The characters a conversion cannot write as themselves: those BIG5 lacks
// where the direction passes through it (b2s before the script change, s2b
// after it), and those the output encoding lacks. They become a best fit or
// '?'. U+FFFD, read for invalid input, is no such character.
namespace conversion {

struct Unwritable {
    std::size_t count = 0;
    std::size_t first = std::string::npos; // the index of the first
    char32_t character = 0;                // the first, as it could not be written
};

// False when no character of text read in `from` can be lost on the way to
// `to` (s2t and t2s into an encoding that holds them all; b2s from BIG5).
bool mayLoseCharacters(Direction direction, TextEncoding from, TextEncoding to);

// Writes the conversion of the characters at out, as convert does
// (UnicodeConversion.h), and returns those that the output encoding `to`
// cannot write. Throws std::bad_alloc.
Unwritable convertFindingUnwritable(Direction direction, TextEncoding to, const char32_t* characters,
                                    std::size_t count, char32_t* out, nls::Usage usage);

// Where BIG5 lacks the character, for the direction; else the output encoding.
const char* lackingEncodingName(Direction direction, TextEncoding to);

} // namespace conversion
