// The generated code-page tables against their digest, checked in beside the
// tests, so that any change to them shows without the reference tables.
#include "CodePageDigest.h"
#include "CodePageRows.h"
#include "nls/CodePage.h"

#include <QTest>

#include <exception>

using nls::CodePage;

class CodePageDigestTest : public QObject {
  Q_OBJECT

private slots:
  void generatedTablesGiveTheCheckedInDigest_data() { addCodePageRows(); }
  void generatedTablesGiveTheCheckedInDigest() {
    QFETCH(CodePage, page);
    QByteArray expected;
    try {
      expected = checkedInDigest(page);
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
    const QByteArray actual = generatedDigest(page);
    QVERIFY2(actual == expected,
             qPrintable(QStringLiteral("the code-page tables changed: digest %1 instead of %2; if that was meant, "
                                       "codepage_reference checks the new tables against Windows' where they are "
                                       "at hand, and the new digest goes into testdata/codepage-tables.sha256")
                            .arg(QLatin1String(actual), QLatin1String(expected))));
  }

  // One changed result at either end of the sweep, or in its middle, changes
  // the digest: no part of the tables goes unchecked.
  void everyResultCounts_data() {
    QTest::addColumn<CodePage>("page");
    QTest::addColumn<QByteArray>("changedBytes");
    QTest::addColumn<uint>("changedChar");
    QTest::newRow("936 byte 00") << CodePage::Gbk << QByteArray(1, '\0') << 0x110000u;
    QTest::newRow("936 byte FF") << CodePage::Gbk << QByteArray("\xFF") << 0x110000u;
    QTest::newRow("936 pair 00 00") << CodePage::Gbk << QByteArray(2, '\0') << 0x110000u;
    QTest::newRow("936 pair D6 D0") << CodePage::Gbk << QByteArray("\xD6\xD0") << 0x110000u;
    QTest::newRow("936 pair FF FF") << CodePage::Gbk << QByteArray("\xFF\xFF") << 0x110000u;
    QTest::newRow("936 U+0000") << CodePage::Gbk << QByteArray() << 0x0000u;
    QTest::newRow("936 U+4E2D") << CodePage::Gbk << QByteArray() << 0x4E2Du;
    QTest::newRow("950 U+FFFF") << CodePage::Big5 << QByteArray() << 0xFFFFu;
    QTest::newRow("950 pair A4 A4") << CodePage::Big5 << QByteArray("\xA4\xA4") << 0x110000u;
  }
  void everyResultCounts() {
    QFETCH(CodePage, page);
    QFETCH(QByteArray, changedBytes);
    QFETCH(uint, changedChar);
    const auto changedDecode = [&](std::string_view bytes) {
      std::u32string chars;
      nls::decode(page, bytes, chars);
      if (bytes == std::string_view(changedBytes.constData(), std::size_t(changedBytes.size())))
        chars.back() ^= 1;
      return chars;
    };
    const auto changedEncode = [&](char16_t c) {
      std::string bytes;
      nls::encode(page, std::u32string(1, c), bytes);
      if (c == changedChar)
        bytes.back() ^= 1;
      return bytes;
    };
    QVERIFY(codePageDigest(changedDecode, changedEncode) != generatedDigest(page));
  }
};

QTEST_APPLESS_MAIN(CodePageDigestTest)
#include "codepage_digest.moc"
