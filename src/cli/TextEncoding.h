#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The encodings files come in and go out in.
enum class TextEncoding { Utf8, Gbk, Big5 };

// "utf-8", "gbk" or "big5" (also "utf8", "cp936", "cp950"), any case.
std::optional<TextEncoding> textEncodingNamed(std::string_view name);
const char* nameOf(TextEncoding encoding);

// Appends the characters of the bytes to out and returns how many invalid
// byte sequences became U+FFFD.
std::size_t decodeText(TextEncoding encoding, std::string_view bytes, std::u32string& out);

// Appends the bytes of the text to out. A code page writes its best fit or
// '?' for a character it lacks.
void encodeText(TextEncoding encoding, std::u32string_view text, std::string& out);
