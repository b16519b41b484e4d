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

// Appends the bytes of the text to out. A code page writes its best fit or
// '?' for a character it lacks; GBK first GB18030's four bytes.
void encodeText(TextEncoding encoding, std::u32string_view text, std::string& out);

} // namespace conversion
