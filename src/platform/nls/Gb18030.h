#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// GB18030: GBK's characters in one or two bytes, and every other Unicode
// character in four, so text goes through it and back unchanged.
namespace nls::gb18030 {

// Appends the characters of the bytes to out and returns how many invalid
// byte sequences became U+FFFD (one for each byte that starts none).
std::size_t decode(std::string_view bytes, std::u32string& out);

// Appends the bytes of the text to out. A lone surrogate, which is no
// character, is written as U+FFFD.
void encode(std::u32string_view text, std::string& out);

// True when the byte is never part of a longer sequence, so text can be cut
// after it.
constexpr bool isCharBoundaryByte(unsigned char b) { return b < 0x30; }

// How many bytes encode writes for the character: 1, 2 or 4.
std::size_t encodedLength(char32_t c);

// The length of the sequence that starts with these bytes, when it is one.
std::size_t sequenceLength(std::string_view bytes);

} // namespace nls::gb18030
