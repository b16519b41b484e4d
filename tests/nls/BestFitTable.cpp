/*
 * Reads a best-fit code page table into three maps: single bytes to characters, lead-trail pairs
 * to characters, and characters to byte codes. load walks the file line by line, tracking the
 * current table and how many of its records remain. decode prefers single-byte entries and
 * otherwise reads a pair, while encode writes unlisted characters as ?.
 */
#include "BestFitTable.h"

#include <QByteArrayList>
#include <QFile>

#include <stdexcept>

namespace {

unsigned number(const QByteArray& field) {
  bool ok = false;
  // Base 0 reads 0x as hex and a leading 0 as octal; anything else that cannot be parsed throws.
  const unsigned value = field.toUInt(&ok, 0);
  if (!ok)
    throw std::runtime_error("not a number: " + field.toStdString());
  return value;
}

// Trails lie in 0x40-0xFE; after a lead byte, any other byte starts afresh.
bool canBeTrail(unsigned char b) { return b >= 0x40 && b != 0x7F && b != 0xFF; }

} // namespace

BestFitTable BestFitTable::load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error("cannot read " + path.toStdString());

  BestFitTable table;
  enum class Section { Bytes, Pairs, Chars } section = Section::Bytes;
  unsigned remaining = 0; // records left in the current table
  unsigned lead = 0;
  unsigned nextLead = 0;
  // Comments hold text in the file's own code page; only the fields are ASCII.
  for (const QByteArray& line : file.readAll().split('\n')) {
    // Everything from ; onwards is dropped and whitespace is collapsed, so '0x41  0x0041 ;A' gives
    // the fields 0x41 and 0x0041.
    const QByteArrayList fields = line.split(';').front().simplified().split(' ');
    const QByteArray& tag = fields.front();
    if (tag.isEmpty() || tag == "CODEPAGE" || tag == "CPINFO" || tag == "DBCSRANGE" || tag == "ENDCODEPAGE")
      continue;
    if (fields.size() != 2)
      throw std::runtime_error("unexpected line in " + path.toStdString() + ": " + line.toStdString());
    if (tag == "MBTABLE" || tag == "WCTABLE" || tag == "DBCSTABLE") {
      // A new table header while the last table still owes records means the file is short.
      if (remaining != 0)
        throw std::runtime_error("short table before: " + line.toStdString());
      section = tag == "MBTABLE" ? Section::Bytes : tag == "WCTABLE" ? Section::Chars : Section::Pairs;
      remaining = number(fields[1]);
      // Each DBCSTABLE takes the next lead byte; after a range line starting at 0x81, the tables
      // belong to 0x81, 0x82 and so on.
      if (section == Section::Pairs)
        lead = nextLead++;
      continue;
    }
    const unsigned from = number(fields[0]);
    const unsigned to = number(fields[1]);
    if (remaining == 0) {
      nextLead = from; // a lead-byte range "first last"; its DBCSTABLEs follow
      continue;
    }
    --remaining;
    if (section == Section::Bytes)
      table.byteChars[from] = char16_t(to);
    else if (section == Section::Pairs)
      table.pairChars[lead << 8 | from] = char16_t(to);
    else
      table.charBytes[char16_t(from)] = to;
  }
  if (remaining != 0 || table.byteChars.empty() || table.pairChars.empty() || table.charBytes.empty())
    throw std::runtime_error("incomplete tables in " + path.toStdString());
  return table;
}

std::u32string BestFitTable::decode(std::string_view bytes) const {
  std::u32string chars;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (const auto single = byteChars.find(b); single != byteChars.end()) {
      chars += single->second;
    } else if (i + 1 < bytes.size() && canBeTrail(static_cast<unsigned char>(bytes[i + 1]))) {
      const auto pair = pairChars.find(b << 8 | static_cast<unsigned char>(bytes[++i]));
      chars += pair != pairChars.end() ? pair->second : U'\uFFFD';
    } else {
      chars += U'\uFFFD';
    }
  }
  return chars;
}

std::string BestFitTable::encode(char16_t c) const {
  const auto listed = charBytes.find(c);
  return listed != charBytes.end() ? bytesOf(listed->second) : "?";
}

std::string bytesOf(unsigned encoded) {
  // Codes above 0xFF become two bytes, high byte first; 0x8140 gives 0x81 then 0x40.
  if (encoded > 0xFF)
    return {char(encoded >> 8), char(encoded & 0xFF)};
  return std::string(1, char(encoded));
}
