#pragma once

#include <string>
#include <string_view>

// Windows code pages 936 (GBK) and 950 (BIG5) as the national-language
// services convert them with no flags.
namespace nls {

enum class CodePage { Gbk = 936, Big5 = 950 };

// Decodes bytes in the code page and appends the characters to out. A byte or
// byte pair the code page does not define, and a lead byte cut off by the end
// of the input, each become one U+FFFD. Never fails, never stops.
void decode(CodePage page, std::string_view bytes, std::u32string& out);

// Encodes text in the code page and appends the bytes to out: the character's
// own bytes, else the code page's best-fit substitute, else '?' (one per
// character; lone surrogates and default-ignorables included). A high
// surrogate followed by a low one is one character, as in UTF-16. Never fails.
void encode(CodePage page, std::u32string_view text, std::string& out);

// True when the code page holds the character itself: it encodes to bytes
// that decode back to the same character (best fits do not count).
bool holds(CodePage page, char32_t c);

// A byte below 0x40 is neither a lead nor a trail byte in either code page,
// so a byte string can be cut after it without splitting a character.
constexpr bool isCharBoundaryByte(unsigned char b) { return b < 0x40; }

// A byte below 0x81, and 0xFF, never starts a double-byte character in
// either code page: whatever it stands in, a character ends with it.
constexpr bool endsCharacter(unsigned char b) { return b < 0x81 || b == 0xFF; }

} // namespace nls
