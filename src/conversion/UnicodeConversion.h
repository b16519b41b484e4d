#pragma once

#include "Direction.h"
#include "nls/ScriptMap.h"

#include <cstddef>
#include <string>

// The four conversions on Unicode text. A character GBK lacks (emoji, rare
// CJK characters, many accented letters) passes through the script change
// unchanged. The BIG5 directions take the text through BIG5, b2s before
// the script change and s2b after it, so there a character BIG5 lacks
// becomes its best fit or '?'. For text that the code pages hold, the result
// is that of the conversions on code-page bytes (CH_Functions).
//
// In classical usage the directions towards traditional script choose
// among a character's forms as classical verse writes them (nls::mapScript),
// the same as the script runs (convertByScriptRuns) do.
namespace conversion {

// Converts the text in place. Its working memory is kept by the thread
// from one call to the next. Throws std::bad_alloc.
void convert(Direction direction, std::u32string& text, nls::Usage usage = nls::Usage::Modern);

// Writes the conversion of the characters at out, which has room for as
// many and does not overlap them. Throws std::bad_alloc.
void convert(Direction direction, const char32_t* characters, std::size_t count, char32_t* out,
             nls::Usage usage = nls::Usage::Modern);

} // namespace conversion
