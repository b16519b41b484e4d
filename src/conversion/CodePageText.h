#pragma once

#include "TextEncoding.h"

#include <cstddef>
#include <string>
#include <string_view>

// Text in GBK or BIG5 as the command line reads it. GBK is read as the part
// of GB18030 it is: its one- and two-byte sequences as code page 936 has
// them (0x80 included, the euro sign, which GB18030 lacks), and GB18030's
// four-byte sequences wherever they stand, so no character is lost. 0xFF,
// to which both code pages give a character for private use, is invalid.
namespace conversion {

struct CodePageScan {
    std::size_t invalid = 0;                       // sequences read as U+FFFD
    std::size_t firstInvalid = std::string::npos;  // where the first starts
    bool fourByte = false;                         // GBK text holds GB18030's four-byte sequences
};

// Walks the bytes as decodeCodePage reads them, without decoding them.
CodePageScan scanCodePage(TextEncoding encoding, std::string_view bytes);

// Appends the characters of GBK or BIG5 bytes to out; returns how many
// invalid sequences became U+FFFD.
std::size_t decodeCodePage(TextEncoding encoding, std::string_view bytes, std::u32string& out);

// The length of the sequence at bytes[i] as decodeCodePage reads it.
std::size_t codePageSequenceLength(TextEncoding encoding, std::string_view bytes, std::size_t i);

// Appends the GBK bytes of the text to out: code page 936's where it holds
// the character, else GB18030's (two or four bytes), so none is lost.
void encodeGbk(std::u32string_view text, std::string& out);

} // namespace conversion
