#pragma once

#include "TextEncoding.h"
#include "nls/ScriptMap.h"

#include <cstddef>
#include <string>
#include <string_view>

// The usage a text is converted in, judged alike wherever it comes from: the
// window's pane and the command line's input judge the same characters.
namespace conversion {

// The characters a text is judged by: its start, enough for the few
// thousand Han characters nls::readsClassical weighs, and few enough to
// decode from any encoding at little cost (at most 32 KB of bytes).
inline constexpr std::size_t kJudgedCharacters = 8192;

// The usage the first kJudgedCharacters characters of the text read in.
nls::Usage usageOf(std::u32string_view text);

// The same for text in an encoding; only those characters are decoded.
nls::Usage usageOf(TextEncoding encoding, std::string_view bytes);

} // namespace conversion
