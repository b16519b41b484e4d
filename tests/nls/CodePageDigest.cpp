#include "CodePageDigest.h"

#include "TestData.h"

#include <QCryptographicHash>
#include <QFile>

#include <stdexcept>

namespace {

template <typename Unit>
void addResult(QByteArray& listing, const std::basic_string<Unit>& units) {
  listing.append(char(units.size()));
  for (const Unit unit : units)
    for (unsigned shift = 0; shift < 8 * sizeof(Unit); shift += 8)
      listing.append(char((static_cast<std::make_unsigned_t<Unit>>(unit) >> shift) & 0xFF));
}

} // namespace

QByteArray codePageDigest(const Decoder& decode, const Encoder& encode) {
  QByteArray listing;
  for (unsigned b = 0; b < 0x100; ++b)
    addResult(listing, decode(std::string(1, char(b))));
  for (unsigned pair = 0; pair < 0x10000; ++pair)
    addResult(listing, decode(std::string{char(pair >> 8), char(pair & 0xFF)}));
  for (unsigned c = 0; c < 0x10000; ++c)
    addResult(listing, encode(char16_t(c)));
  return QCryptographicHash::hash(listing, QCryptographicHash::Sha256).toHex();
}

QByteArray generatedDigest(nls::CodePage page) {
  return codePageDigest(
      [page](std::string_view bytes) {
        std::u32string chars;
        nls::decode(page, bytes, chars);
        return chars;
      },
      [page](char16_t c) {
        std::string bytes;
        nls::encode(page, std::u32string(1, c), bytes);
        return bytes;
      });
}

QByteArray checkedInDigest(nls::CodePage page) {
  QFile file(testDataFile("codepage-tables.sha256"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw std::runtime_error("cannot read " + file.fileName().toStdString());
  const QByteArray name = QByteArray::number(int(page));
  while (!file.atEnd()) {
    const QList<QByteArray> fields = file.readLine().simplified().split(' ');
    if (fields.size() == 2 && fields[0] == name)
      return fields[1];
  }
  throw std::runtime_error("no digest for code page " + name.toStdString() + " in " + file.fileName().toStdString());
}
