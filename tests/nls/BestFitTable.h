#pragma once

#include <QString>

#include <cstdint>
#include <map>

// One of Unicode's WindowsBestFit files: what Windows decodes each byte and
// byte pair to, and what it encodes each listed UTF-16 unit to (best fits
// included). Encoded values are a byte, or lead << 8 | trail.
struct BestFitTable {
  std::map<unsigned, char16_t> byteChars;
  std::map<unsigned, char16_t> pairChars;
  std::map<char16_t, unsigned> charBytes;

  // Throws std::runtime_error when the file cannot be read or parsed.
  static BestFitTable load(const QString& path);
};
