#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The encodings text files come in and go out in.
namespace conversion {

enum class TextEncoding { Utf8, Gbk, Big5, Big5Hkscs, Gb18030, Utf16Le, Utf16Be };

// "utf-8", "gbk", "big5", "big5-hkscs", "gb18030", "utf-16le" or "utf-16be"
// (also "utf8", "cp936", "cp950", "big5hkscs"), any case.
std::optional<TextEncoding> textEncodingNamed(std::string_view name);
const char* nameOf(TextEncoding encoding);

// The encoding's byte-order mark.
std::string_view byteOrderMark(TextEncoding encoding);

// How many bytes the encoding's characters come in at least (2 for UTF-16).
std::size_t unitSize(TextEncoding encoding);

// Appends the characters of the bytes to out and returns how many invalid
// byte sequences became U+FFFD. GBK is read with GB18030's four-byte
// sequences (CodePageText.h).
std::size_t decodeText(TextEncoding encoding, std::string_view bytes, std::u32string& out);

// Where the first sequence that decodeText reads as U+FFFD starts, or
// std::string::npos.
std::size_t firstInvalid(TextEncoding encoding, std::string_view bytes);

// Where the character at the index, as decodeText reads the bytes, starts;
// bytes.size() when they hold no more characters.
std::size_t offsetOfCharacter(TextEncoding encoding, std::string_view bytes, std::size_t index);

// True when encodeText writes the character itself: every one but in BIG5
// and BIG5-HKSCS, which write a best fit or '?' for those they lack.
bool holdsCharacter(TextEncoding encoding, char32_t c);

// Appends the bytes of the text to out. BIG5 and BIG5-HKSCS write their best
// fit or '?' for a character they lack; GBK writes it as GB18030 does, so
// only BIG5 and BIG5-HKSCS lack any.
void encodeText(TextEncoding encoding, std::u32string_view text, std::string& out);

} // namespace conversion
