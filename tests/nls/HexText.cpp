#include "HexText.h"

#include <QStringList>

std::string bytesFromHex(QStringView hex) {
  const QString digits = hex.toString().remove(QLatin1Char(' '));
  return QByteArray::fromHex(digits.toLatin1()).toStdString();
}

std::u32string charsFromHex(QStringView hex) {
  std::u32string chars;
  for (const QString& codePoint : hex.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts))
    chars.push_back(codePoint.toUInt(nullptr, 16));
  return chars;
}

QString hexOfBytes(std::string_view bytes) {
  return QString::fromLatin1(QByteArray(bytes.data(), qsizetype(bytes.size())).toHex(' ').toUpper());
}

QString hexOfChars(std::u32string_view chars) {
  QStringList codePoints;
  for (char32_t c : chars)
    codePoints << QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
  return codePoints.join(QLatin1Char(' '));
}
