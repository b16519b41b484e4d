#pragma once

#include "Direction.h"

#include <string>
#include <string_view>

// Converts text through the direction's conversion on code-page bytes and
// appends the result to out. In the two GBK directions a character GBK lacks
// passes through unchanged; the BIG5 directions take the text through BIG5
// (b2s on the way in, s2b on the way out), where a character BIG5 lacks
// becomes its best fit or '?'. Throws std::bad_alloc.
void convertText(Direction direction, std::u32string_view text, std::u32string& out);
