#pragma once

#include <cstdint>

// Lookup tables of one code page, generated at build time by tools/cpgen from
// ICU. Not part of the public interface: CodePage.cpp reads them, cpgen and
// the tests know their layout.
namespace nls::detail {

// In byteChars: the byte leads a pair. In pairChars: the second byte cannot
// follow the lead, so the lead alone is one invalid byte and the second byte
// is read again. U+FFFF is a noncharacter that neither code page decodes to.
inline constexpr char16_t kLeadByte = 0xFFFF;
inline constexpr char16_t kLeadAlone = 0xFFFF;

// Lead bytes lie in 0x81-0xFE; rows for 0x80-0xFF keep the index a shift.
inline constexpr unsigned kFirstLeadRow = 0x80;
inline constexpr unsigned kLeadRows = 0x80;

constexpr unsigned pairIndex(unsigned char lead, unsigned char trail) {
  return (lead - kFirstLeadRow) << 8 | trail;
}

struct CodePageTables {
  // The character of each byte on its own; U+FFFD for a byte that is invalid.
  char16_t byteChars[256];
  // The character of each byte pair, U+FFFD for a pair that is one invalid
  // sequence, or kLeadAlone. Indexed by pairIndex.
  char16_t pairChars[kLeadRows * 256];
  // The bytes of each BMP character, best fit and '?' included: a single byte
  // when below 0x100, else lead << 8 | trail.
  std::uint16_t charBytes[0x10000];
};

extern const CodePageTables gbkTables;
extern const CodePageTables big5Tables;

} // namespace nls::detail
