#pragma once

#include <cstddef>
#include <cstdint>

// Lookup tables of GB18030, generated at build time by tools/cpgen from ICU.
// Not part of the public interface: Gb18030.cpp reads them.
namespace nls::detail {

// A run of BMP characters with consecutive four-byte codes. A four-byte
// code b1 b2 b3 b4 has the index ((b1 - 0x81) * 10 + b2 - 0x30) * 1260 +
// (b3 - 0x81) * 10 + b4 - 0x30.
struct Gb18030Run {
    char16_t first;
    std::uint16_t index;
    std::uint16_t count;
};

// The character of each byte pair, U+FFFD where there is none; indexed by
// (lead - 0x80) << 8 | trail.
extern const char16_t gb18030PairChars[0x80 * 0x100];
// The byte pair of each BMP character, lead << 8 | trail, or 0.
extern const std::uint16_t gb18030CharPairs[0x10000];
// The runs of the BMP's four-byte codes, by character and by index.
extern const Gb18030Run gb18030RunsByCharacter[];
extern const Gb18030Run gb18030RunsByIndex[];
extern const std::size_t gb18030RunCount;

} // namespace nls::detail
