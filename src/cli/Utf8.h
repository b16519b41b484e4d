#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 to and from UTF-32, never failing.
namespace utf8 {

// Appends the characters of the bytes to out. Each maximal ill-formed
// subsequence (as Unicode defines it, so the count matches other decoders)
// becomes one U+FFFD. Returns how many there were.
std::size_t decode(std::string_view bytes, std::u32string& out);

// Appends the UTF-8 form of the text to out; a surrogate or a value beyond
// U+10FFFF, which no decoder here produces, becomes U+FFFD.
void encode(std::u32string_view text, std::string& out);

} // namespace utf8
