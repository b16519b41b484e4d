#pragma once

#include "Direction.h"
#include "nls/ScriptMap.h"

#include <cstddef>

namespace conversion {

// The conversions on Unicode text done plainly: the script change on each
// run of characters GBK holds, with the trips through BIG5 around it. It is
// the reference for the character table's path.
//
// Writes the conversion of the characters at out, which has room for as
// many and does not overlap them. The characters themselves are used as
// working space.
void convertByScriptRuns(Direction direction, char32_t* characters, std::size_t count, char32_t* out,
                         nls::Usage usage = nls::Usage::Modern);

} // namespace conversion
