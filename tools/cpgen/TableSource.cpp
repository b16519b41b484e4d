#include "TableSource.h"

#include <cstdio>
#include <span>

namespace {

template <typename Entry>
void writeArray(std::ostream& out, std::span<const Entry> entries) {
  constexpr std::size_t kPerLine = 16;
  out << "  {\n";
  for (std::size_t i = 0; i < entries.size(); i += kPerLine) {
    char line[kPerLine * 8 + 8];
    int used = std::snprintf(line, sizeof line, "   ");
    for (std::size_t k = i; k < i + kPerLine && k < entries.size(); ++k)
      used += std::snprintf(line + used, sizeof line - used, " 0x%04X,", unsigned(entries[k]));
    out << line << '\n';
  }
  out << "  },\n";
}

} // namespace

void writeTableDefinition(std::ostream& out, const char* name, const nls::detail::CodePageTables& tables) {
  out << "const CodePageTables " << name << " = {\n";
  writeArray<char16_t>(out, tables.byteChars);
  writeArray<char16_t>(out, tables.pairChars);
  writeArray<std::uint16_t>(out, tables.charBytes);
  out << "};\n\n";
}
