#include "nls/CodePage.h"

#include "nls/CodePageTables.h"

#include <cstdint>
#include <cstring>

namespace nls {

namespace {

using detail::CodePageTables;

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char kDefaultCharacter = '?';

const CodePageTables& tablesOf(CodePage page) {
  return page == CodePage::Big5 ? detail::big5Tables : detail::gbkTables;
}

bool areEightAsciiBytes(const unsigned char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return (word & 0x8080808080808080u) == 0;
}

bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

} // namespace

void decode(CodePage page, std::string_view bytes, std::u32string& out) {
  const CodePageTables& tables = tablesOf(page);
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  const std::size_t start = out.size();
  out.resize(start + size); // never more characters than bytes
  char32_t* next = out.data() + start;

  std::size_t i = 0;
  while (i < size) {
    const unsigned char b = in[i];
    if (b < 0x80) {
      if (i + 8 <= size && areEightAsciiBytes(in + i)) {
        for (std::size_t k = 0; k < 8; ++k)
          next[k] = in[i + k];
        next += 8;
        i += 8;
      } else {
        *next++ = b;
        ++i;
      }
      continue;
    }
    const char16_t single = tables.byteChars[b];
    if (single != detail::kLeadByte) {
      *next++ = single;
      ++i;
    } else if (i + 1 == size) {
      *next++ = kReplacementCharacter;
      ++i;
    } else if (const char16_t pair = tables.pairChars[detail::pairIndex(b, in[i + 1])];
               pair == detail::kLeadAlone) {
      *next++ = kReplacementCharacter;
      ++i;
    } else {
      *next++ = pair;
      i += 2;
    }
  }
  out.resize(static_cast<std::size_t>(next - out.data()));
}

void encode(CodePage page, std::u32string_view text, std::string& out) {
  const CodePageTables& tables = tablesOf(page);
  const std::size_t start = out.size();
  out.resize(start + 2 * text.size()); // never more than two bytes a character
  char* next = out.data() + start;

  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c > 0xFFFF) {
      *next++ = kDefaultCharacter;
      continue;
    }
    // Both bytes are written either way; a single byte advances by one and
    // its spare byte is overwritten next. Fewer branches on mixed text.
    const unsigned encoded = tables.charBytes[c];
    const unsigned isPair = encoded > 0xFF;
    next[0] = static_cast<char>(encoded >> (8 * isPair));
    next[1] = static_cast<char>(encoded & 0xFF);
    next += 1 + isPair;
    // Windows sees UTF-16: a pair of surrogates is one character, one '?'.
    if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1]))
      ++i;
  }
  out.resize(static_cast<std::size_t>(next - out.data()));
}

bool holds(CodePage page, char32_t c) {
  if (c > 0xFFFF)
    return false;
  const CodePageTables& tables = tablesOf(page);
  const std::uint16_t encoded = tables.charBytes[c];
  const char16_t decoded = encoded > 0xFF
                               ? tables.pairChars[detail::pairIndex(static_cast<unsigned char>(encoded >> 8),
                                                                    static_cast<unsigned char>(encoded & 0xFF))]
                               : tables.byteChars[encoded];
  return decoded == c;
}

} // namespace nls
