#pragma once

#include <cstdint>

// What one direction of conversion does to each character on its own,
// generated at build time by running the conversion chain on every byte and
// byte pair. Not part of the public interface.
namespace conversion::detail {

// Eight bytes, so an entry is found by a shift.
struct FastEntry {
    char16_t character;     // what the script change reads; U+FFFD for invalid bytes
    std::uint8_t bytes[2];  // the character's default conversion in the target code page
    std::uint8_t length;    // of that conversion: 1 or 2 bytes
    std::uint8_t consumed;  // input bytes the character took: 1 or 2
    std::uint8_t ambiguous; // 1 when the character has several forms
    std::uint8_t isolated;  // 1 when the character occurs in no phrase, so none joins it to a neighbour
};

struct FastTable {
    FastEntry lastByte[0x80];          // a byte from 0x80 with nothing after it, at byte - 0x80
    FastEntry byteThen[0x80 * 256];    // a byte from 0x80, indexed by (byte - 0x80) << 8 | next byte
    // The one byte that on its own becomes two bytes, or 0 when no character
    // comes out longer than it went in: the result is never longer than the
    // text plus the number of these bytes in it.
    std::uint8_t growingByte;
};

extern const FastTable kSimplifiedToTraditionalTable;
extern const FastTable kTraditionalToSimplifiedTable;
extern const FastTable kBig5ToSimplifiedTable;
extern const FastTable kSimplifiedToBig5Table;

} // namespace conversion::detail
