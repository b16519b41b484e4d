#pragma once

#include <string_view>

namespace nls {

// True when simplified text reads as classical verse rather than modern
// Chinese: judged from its first few thousand Han characters, by how much
// likelier verse is to write them than modern text. Text of only a few Han
// characters reads as modern, and so does most classical prose, whose
// characters verse writes less.
bool readsClassical(std::u32string_view text);

} // namespace nls
