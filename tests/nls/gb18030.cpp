// GB18030 against ICU's converter on every Unicode character, and what
// becomes of invalid byte sequences.
#include "HexText.h"
#include "nls/Gb18030.h"

#include <QtTest>

#include <unicode/ucnv.h>

class Gb18030Test : public QObject {
  Q_OBJECT

private slots:
  void matchesIcuOnEveryCharacter() {
    std::u32string characters;
    std::u16string units;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
      if (c >= 0xD800 && c <= 0xDFFF)
        continue;
      characters.push_back(c);
      if (c < 0x10000) {
        units.push_back(static_cast<char16_t>(c));
      } else {
        units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
      }
    }
    UErrorCode error = U_ZERO_ERROR;
    UConverter* icu = ucnv_open("gb18030", &error);
    QVERIFY(U_SUCCESS(error));
    std::string expected(4 * characters.size(), '\0');
    const int32_t length = ucnv_fromUChars(icu, expected.data(), int32_t(expected.size()), units.data(),
                                           int32_t(units.size()), &error);
    ucnv_close(icu);
    QVERIFY(U_SUCCESS(error));
    expected.resize(std::size_t(length));

    std::string bytes;
    nls::gb18030::encode(characters, bytes);
    QVERIFY(bytes == expected);
    std::u32string back;
    QCOMPARE(nls::gb18030::decode(bytes, back), std::size_t{0});
    QVERIFY(back == characters);
  }

  void readsInvalidSequences_data() {
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<QString>("characters");
    QTest::addColumn<int>("invalid");
    QTest::newRow("0x80 and 0xFF") << "80 41 FF" << "FFFD 41 FFFD" << 2;
    QTest::newRow("lead at the end") << "41 81" << "41 FFFD" << 1;
    QTest::newRow("lead before a line end") << "81 0A" << "FFFD 0A" << 1;
    QTest::newRow("four bytes cut short") << "81 30 81" << "FFFD 30 FFFD" << 2;
    QTest::newRow("between the BMP and the other planes") << "84 31 A5 30 41" << "FFFD 41" << 1;
    QTest::newRow("last character and beyond") << "E3 32 9A 35 E3 32 9A 36" << "10FFFF FFFD" << 1;
    QTest::newRow("pair and four bytes") << "D6 D0 81 30 81 30" << "4E2D 80" << 0;
  }

  void readsInvalidSequences() {
    QFETCH(QString, bytes);
    QFETCH(QString, characters);
    QFETCH(int, invalid);
    std::u32string decoded;
    QCOMPARE(nls::gb18030::decode(bytesFromHex(bytes), decoded), std::size_t(invalid));
    QCOMPARE(hexOfChars(decoded), hexOfChars(charsFromHex(characters)));
  }
};

QTEST_APPLESS_MAIN(Gb18030Test)
#include "gb18030.moc"
