// Invalid input, surrogates, zeros and the held-character test, case by case.
#include "HexText.h"
#include "nls/CodePage.h"

#include <QTest>

using nls::CodePage;

class CodePageEdges : public QObject {
  Q_OBJECT

private slots:
  void decodes_data() {
    QTest::addColumn<CodePage>("page");
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<QString>("chars");
    const auto row = [](const char* name, CodePage page, const char* bytes, const char* chars) {
      QTest::newRow(name) << page << QString::fromLatin1(bytes) << QString::fromLatin1(chars);
    };
    row("936 nothing", CodePage::Gbk, "", "");
    row("936 lone lead at the end", CodePage::Gbk, "41 81", "0041 FFFD");
    row("936 lead, then a byte below trails", CodePage::Gbk, "81 30 41", "FFFD 0030 0041");
    row("936 lead, then 7F", CodePage::Gbk, "81 7F", "FFFD 007F");
    row("936 lead, then FF", CodePage::Gbk, "81 FF", "FFFD F8F5");
    row("936 lead, then lead and trail", CodePage::Gbk, "81 81 40", "4E96 0040");
    row("936 80 alone", CodePage::Gbk, "80", "20AC");
    row("936 FF alone", CodePage::Gbk, "FF", "F8F5");
    row("936 80 as trail", CodePage::Gbk, "81 80", "4E90");
    row("936 zero bytes", CodePage::Gbk, "00 41 00 00 D6 D0 00", "0000 0041 0000 0000 4E2D 0000");
    row("936 lead, then zero", CodePage::Gbk, "D6 00 D0", "FFFD 0000 FFFD");
    row("950 lone lead at the end", CodePage::Big5, "A4 A4 A4", "4E2D FFFD");
    row("950 lead, then a byte below trails", CodePage::Big5, "A4 30", "FFFD 0030");
    row("950 lead, then 7F", CodePage::Big5, "A4 7F", "FFFD 007F");
    row("950 lead, then FF", CodePage::Big5, "A4 FF", "FFFD F8F8");
    row("950 unassigned pair", CodePage::Big5, "A3 C0 41", "FFFD 0041");
    row("950 80 alone", CodePage::Big5, "80", "0080");
    row("950 FF alone", CodePage::Big5, "FF", "F8F8");
    row("950 zero bytes", CodePage::Big5, "00 A4 A4 00", "0000 4E2D 0000");
    row("950 lead, then zero", CodePage::Big5, "A4 00", "FFFD 0000");
  }
  void decodes() {
    QFETCH(CodePage, page);
    QFETCH(QString, bytes);
    QFETCH(QString, chars);
    std::u32string decoded;
    nls::decode(page, bytesFromHex(bytes), decoded);
    QCOMPARE(hexOfChars(decoded), hexOfChars(charsFromHex(chars)));
  }

  void encodes_data() {
    QTest::addColumn<CodePage>("page");
    QTest::addColumn<QString>("chars");
    QTest::addColumn<QString>("bytes");
    const auto row = [](const char* name, CodePage page, const char* chars, const char* bytes) {
      QTest::newRow(name) << page << QString::fromLatin1(chars) << QString::fromLatin1(bytes);
    };
    for (CodePage page : {CodePage::Gbk, CodePage::Big5}) {
      const char* prefix = page == CodePage::Gbk ? "936 " : "950 ";
      const auto pageRow = [&](const char* name, const char* chars, const char* bytes) {
        row(qPrintable(prefix + QString::fromLatin1(name)), page, chars, bytes);
      };
      pageRow("nothing", "", "");
      pageRow("U+0000 among letters", "0000 0041 0000 0000", "00 41 00 00");
      pageRow("character beyond the BMP", "0041 20000 0042", "41 3F 42");
      pageRow("surrogate pair as two units", "0041 D840 DC00 0042", "41 3F 42");
      pageRow("lone high surrogate", "D840 0041", "3F 41");
      pageRow("lone high surrogate at the end", "0041 D840", "41 3F");
      pageRow("lone low surrogate", "DC00 0041", "3F 41");
      pageRow("low before high surrogate", "DC00 D840", "3F 3F");
      pageRow("two high surrogates, then a low", "D840 D840 DC00", "3F 3F");
      pageRow("zero width space", "0041 200B 0042", "41 3F 42");
      pageRow("byte order mark", "FEFF", "3F");
      pageRow("word joiner", "2060", "3F");
      pageRow("soft hyphen", "00AD", "2D");
      pageRow("snowman", "2603", "3F");
      pageRow("replacement character", "FFFD", "3F");
      pageRow("noncharacter", "FFFF", "3F");
      pageRow("beyond Unicode", "110000", "3F");
    }
    row("936 halfwidth forms ICU maps to controls", CodePage::Gbk, "FFE9 FFEA FFEB FFEC FFEE", "3F 3F 3F 3F 3F");
    row("936 euro", CodePage::Gbk, "20AC", "80");
    row("936 ideograph", CodePage::Gbk, "4E2D", "D6 D0");
    row("950 ideograph", CodePage::Big5, "4E2D", "A4 A4");
    row("950 U+0080", CodePage::Big5, "0080", "80");
  }
  void encodes() {
    QFETCH(CodePage, page);
    QFETCH(QString, chars);
    QFETCH(QString, bytes);
    std::string encoded;
    nls::encode(page, charsFromHex(chars), encoded);
    QCOMPARE(hexOfBytes(encoded), hexOfBytes(bytesFromHex(bytes)));
  }

  void appendsToWhatIsThere() {
    std::u32string chars = U"x";
    nls::decode(CodePage::Gbk, "\xD6\xD0", chars);
    QCOMPARE(hexOfChars(chars), QStringLiteral("0078 4E2D"));
    std::string bytes = "x";
    nls::encode(CodePage::Big5, U"\u4E2D", bytes);
    QCOMPARE(hexOfBytes(bytes), QStringLiteral("78 A4 A4"));
  }

  // Each such byte followed by any byte decodes as two characters: it is
  // never the first of a pair.
  void endsCharacter() {
    for (const CodePage page : {CodePage::Gbk, CodePage::Big5}) {
      for (unsigned first = 0; first < 0x100; ++first) {
        if (!nls::endsCharacter(static_cast<unsigned char>(first)))
          continue;
        for (unsigned second = 0; second < 0x100; ++second) {
          const char bytes[] = {static_cast<char>(first), static_cast<char>(second)};
          std::u32string chars;
          nls::decode(page, std::string_view(bytes, 2), chars);
          QVERIFY2(chars.size() == 2, qPrintable(hexOfBytes(std::string(bytes, 2))));
        }
      }
    }
  }

  void holds_data() {
    QTest::addColumn<CodePage>("page");
    QTest::addColumn<uint>("c");
    QTest::addColumn<bool>("held");
    QTest::newRow("936 U+0000") << CodePage::Gbk << 0x0000u << true;
    QTest::newRow("936 letter") << CodePage::Gbk << 0x0041u << true;
    QTest::newRow("936 question mark") << CodePage::Gbk << 0x003Fu << true;
    QTest::newRow("936 ideograph") << CodePage::Gbk << 0x4E2Du << true;
    QTest::newRow("936 euro, a single byte") << CodePage::Gbk << 0x20ACu << true;
    QTest::newRow("936 user-defined area") << CodePage::Gbk << 0xE000u << true;
    QTest::newRow("936 yen, a best fit") << CodePage::Gbk << 0x00A5u << false;
    QTest::newRow("936 soft hyphen, a best fit") << CodePage::Gbk << 0x00ADu << false;
    QTest::newRow("936 traditional-only ideograph held by GBK") << CodePage::Gbk << 0x9EBCu << true;
    QTest::newRow("936 snowman") << CodePage::Gbk << 0x2603u << false;
    QTest::newRow("936 ICU control-byte fallback") << CodePage::Gbk << 0xFFE9u << false;
    QTest::newRow("936 beyond the BMP") << CodePage::Gbk << 0x20000u << false;
    QTest::newRow("936 lone surrogate") << CodePage::Gbk << 0xD800u << false;
    QTest::newRow("936 noncharacter") << CodePage::Gbk << 0xFFFFu << false;
    QTest::newRow("950 ideograph") << CodePage::Big5 << 0x4E2Du << true;
    QTest::newRow("950 U+0080") << CodePage::Big5 << 0x0080u << true;
    QTest::newRow("950 box drawing kept in F9F9") << CodePage::Big5 << 0x2550u << true;
    QTest::newRow("950 simplified ideograph") << CodePage::Big5 << 0x4E2Au << false;
    QTest::newRow("950 A umlaut, a best fit") << CodePage::Big5 << 0x00C4u << false;
    QTest::newRow("950 replacement character") << CodePage::Big5 << 0xFFFDu << false;
  }
  void holds() {
    QFETCH(CodePage, page);
    QFETCH(uint, c);
    QFETCH(bool, held);
    QCOMPARE(nls::holds(page, char32_t(c)), held);
  }
};

QTEST_APPLESS_MAIN(CodePageEdges)
#include "codepage_edges.moc"
