#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// One of Unicode's WindowsBestFit files: what Windows decodes each byte and
// byte pair to, and what it encodes each listed UTF-16 unit to (best fits
// included). Encoded values are a byte, or lead << 8 | trail.
struct BestFitTable {
  std::map<unsigned, char16_t> byteChars;
  std::map<unsigned, char16_t> pairChars;
  std::map<char16_t, unsigned> charBytes;

  // Throws std::runtime_error when the file cannot be read or parsed.
  static BestFitTable load(const QString& path);

  // The listed mappings with what the file leaves out as nls::decode and
  // nls::encode treat it: U+FFFD for each invalid sequence, a lead byte on
  // its own when the next byte cannot be a trail, '?' for an unlisted
  // character.
  std::u32string decode(std::string_view bytes) const;
  std::string encode(char16_t c) const;
};

// The bytes of an encoded value as BestFitTable holds them.
std::string bytesOf(unsigned encoded);
