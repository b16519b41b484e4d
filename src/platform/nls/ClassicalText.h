#pragma once

#include <string_view>

namespace nls {

// True when simplified text reads as classical Chinese (verse, narrative and
// argument prose) rather than modern: judged from its first few thousand Han
// characters, by how much likelier verse, or classical prose, is to write
// them than modern text. Text of only a
// few Han characters reads as modern, and so does a list of short words
// parted by spaces, line ends or enumeration commas.
bool readsClassical(std::u32string_view text);

} // namespace nls
