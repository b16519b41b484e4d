#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// BIG5-HKSCS: BIG5 with the Hong Kong Supplementary Character Set, as ICU's
// table has it, characters beyond the BMP included.
namespace nls::big5hkscs {

// Appends the characters of the bytes to out and returns how many invalid
// byte sequences became U+FFFD.
std::size_t decode(std::string_view bytes, std::u32string& out);

// Appends the bytes of the text to out: the character's own pair, else code
// page 950's best fit, else '?'.
void encode(std::u32string_view text, std::string& out);

// True when encode writes the character itself, not a best fit or '?'.
bool holds(char32_t c);

// The length of the sequence that starts with these bytes, as decode reads
// it; 1 for a lead byte at their end.
std::size_t sequenceLength(std::string_view bytes);

// True when the sequence at the start of the bytes is invalid.
bool isInvalidAt(std::string_view bytes);

} // namespace nls::big5hkscs
