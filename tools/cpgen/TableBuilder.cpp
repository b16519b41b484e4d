#include "TableBuilder.h"

#include "IcuCodePage.h"

#include <cstdio>
#include <stdexcept>
#include <string>

using nls::detail::CodePageTables;

namespace {

[[noreturn]] void fail(const char* what, unsigned value) {
  char message[128];
  std::snprintf(message, sizeof message, "ICU gives %s: 0x%04X", what, value);
  throw std::runtime_error(message);
}

// The layout leaves no room for a character beyond the BMP or for U+FFFF.
char16_t onlyCharacter(const std::u16string& text, unsigned bytes) {
  if (text.size() != 1 || text[0] == nls::detail::kLeadByte)
    fail("bytes that do not decode to one BMP character", bytes);
  return text[0];
}

char16_t decodeByte(IcuCodePage& icu, unsigned char b) {
  if (icu.isLeadByte(b))
    return nls::detail::kLeadByte;
  const auto decoded = icu.decode(std::string(1, char(b)));
  return onlyCharacter(decoded.text, b);
}

char16_t decodePair(IcuCodePage& icu, unsigned char lead, unsigned char trail) {
  const auto decoded = icu.decode(std::string{char(lead), char(trail)});
  if (decoded.invalidLengths.empty() || decoded.invalidLengths.front() == 2)
    return onlyCharacter(decoded.text, lead << 8 | trail);
  if (decoded.invalidLengths.front() != 1 || decoded.text.front() != u'\uFFFD')
    fail("invalid sequence of unexpected length", lead << 8 | trail);
  return nls::detail::kLeadAlone;
}

std::uint16_t encodeCharacter(IcuCodePage& icu, char16_t c) {
  if (c >= 0xD800 && c <= 0xDFFF)
    return '?';
  const std::string bytes = icu.encode(c);
  if (bytes.empty())
    return '?';
  if (bytes.size() == 1)
    return static_cast<unsigned char>(bytes[0]);
  if (bytes.size() == 2 && icu.isLeadByte(static_cast<unsigned char>(bytes[0])))
    return static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
  fail("character that encodes to neither a byte nor a pair", c);
}

// The decoder and encoder pass ASCII through without looking it up.
void requireAsciiIdentity(const CodePageTables& tables) {
  for (unsigned c = 0; c < 0x80; ++c)
    if (tables.byteChars[c] != c || tables.charBytes[c] != c)
      fail("ASCII that does not map to itself", c);
}

} // namespace

std::unique_ptr<CodePageTables> buildTables(IcuCodePage& icu, std::span<const char16_t> unmappedOnWindows) {
  auto tables = std::make_unique<CodePageTables>();
  for (unsigned b = 0; b < 256; ++b)
    tables->byteChars[b] = decodeByte(icu, static_cast<unsigned char>(b));
  for (unsigned lead = nls::detail::kFirstLeadRow; lead < 256; ++lead)
    for (unsigned trail = 0; trail < 256; ++trail) {
      const auto index = nls::detail::pairIndex(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
      tables->pairChars[index] = icu.isLeadByte(static_cast<unsigned char>(lead))
                                     ? decodePair(icu, static_cast<unsigned char>(lead), static_cast<unsigned char>(trail))
                                     : nls::detail::kLeadAlone;
    }
  for (unsigned c = 0; c < 0x10000; ++c)
    tables->charBytes[c] = encodeCharacter(icu, static_cast<char16_t>(c));
  for (char16_t c : unmappedOnWindows)
    tables->charBytes[c] = '?';
  requireAsciiIdentity(*tables);
  return tables;
}
