#pragma once

#include <cstddef>
#include <cstdint>

// Lookup tables of BIG5-HKSCS, generated at build time by tools/cpgen from
// ICU. Not part of the public interface: Big5Hkscs.cpp reads them.
namespace nls::detail {

// In hkscsByteChars: the byte leads a pair. In hkscsPairChars: the second
// byte cannot follow the lead, so the lead alone is one invalid byte and the
// second byte is read again.
inline constexpr char32_t kHkscsLeadByte = 0;

// The character of each byte from 0x80 on its own, at byte - 0x80; U+FFFD
// for an invalid byte.
extern const char32_t hkscsByteChars[0x80];
// The character of each byte pair, U+FFFD for a pair that is one invalid
// sequence, or kHkscsLeadByte; indexed by (lead - 0x80) << 8 | trail.
extern const char32_t hkscsPairChars[0x80 * 0x100];

// A character and the byte pair it is written as, lead << 8 | trail.
struct HkscsPair {
    char32_t character;
    std::uint16_t bytes;
};
// Every character a pair stands for, sorted by character.
extern const HkscsPair hkscsCharPairs[];
extern const std::size_t hkscsCharPairCount;

} // namespace nls::detail
