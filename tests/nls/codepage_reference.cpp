// The generated tables against Unicode's WindowsBestFit tables, which list
// everything Windows decodes and encodes in code pages 936 and 950, and the
// checked-in digest against the tables these files give.
#include "BestFitTable.h"
#include "CodePageDigest.h"
#include "CodePageRows.h"
#include "HexText.h"
#include "Mismatches.h"
#include "nls/CodePage.h"

#include <QTest>

#include <exception>

using nls::CodePage;

namespace {

std::u32string decoded(CodePage page, const std::string& bytes) {
  std::u32string chars;
  nls::decode(page, bytes, chars);
  return chars;
}

std::string encoded(CodePage page, char32_t c) {
  std::string bytes;
  nls::encode(page, std::u32string(1, c), bytes);
  return bytes;
}

QString hexOfChar(char32_t c) { return hexOfChars(std::u32string(1, c)); }

} // namespace

class CodePageReference : public QObject {
  Q_OBJECT

  BestFitTable gbk_;
  BestFitTable big5_;

  const BestFitTable& referenceFor(CodePage page) const { return page == CodePage::Gbk ? gbk_ : big5_; }

private slots:
  void initTestCase() {
    try {
      gbk_ = BestFitTable::load(QStringLiteral(TAMSEL_REFERENCE_DIR "/bestfit936.txt"));
      big5_ = BestFitTable::load(QStringLiteral(TAMSEL_REFERENCE_DIR "/bestfit950.txt"));
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
  }

  void decodesEveryListedByte_data() { addCodePageRows(); }
  void decodesEveryListedByte() {
    QFETCH(CodePage, page);
    Mismatches mismatches;
    for (const auto& [byte, c] : referenceFor(page).byteChars) {
      const std::string bytes = bytesOf(byte);
      mismatches.add(hexOfBytes(bytes), hexOfChars(decoded(page, bytes)), hexOfChar(c));
    }
    QVERIFY2(mismatches.none(), mismatches.report().constData());
  }

  void decodesEveryListedPair_data() { addCodePageRows(); }
  void decodesEveryListedPair() {
    QFETCH(CodePage, page);
    Mismatches mismatches;
    for (const auto& [pair, c] : referenceFor(page).pairChars) {
      const std::string bytes = bytesOf(pair);
      mismatches.add(hexOfBytes(bytes), hexOfChars(decoded(page, bytes)), hexOfChar(c));
    }
    QVERIFY2(mismatches.none(), mismatches.report().constData());
  }

  void encodesEveryListedCharacter_data() { addCodePageRows(); }
  void encodesEveryListedCharacter() {
    QFETCH(CodePage, page);
    Mismatches mismatches;
    for (const auto& [c, bytes] : referenceFor(page).charBytes)
      mismatches.add(hexOfChar(c), hexOfBytes(encoded(page, c)), hexOfBytes(bytesOf(bytes)));
    QVERIFY2(mismatches.none(), mismatches.report().constData());
  }

  void encodesUnlistedCharactersAsQuestionMark_data() { addCodePageRows(); }
  void encodesUnlistedCharactersAsQuestionMark() {
    QFETCH(CodePage, page);
    const auto& listed = referenceFor(page).charBytes;
    Mismatches mismatches;
    for (char32_t c = 0; c <= 0xFFFF; ++c)
      if (!listed.contains(char16_t(c)))
        mismatches.add(hexOfChar(c), hexOfBytes(encoded(page, c)), QStringLiteral("3F"));
    QVERIFY2(mismatches.none(), mismatches.report().constData());
  }

  // A character is held when its listed bytes decode back to it.
  void holdsExactlyTheRoundTrips_data() { addCodePageRows(); }
  void holdsExactlyTheRoundTrips() {
    QFETCH(CodePage, page);
    const BestFitTable& reference = referenceFor(page);
    Mismatches mismatches;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
      const auto listed = reference.charBytes.find(char16_t(c));
      bool roundTrips = false;
      if (listed != reference.charBytes.end()) {
        const auto& back = listed->second > 0xFF ? reference.pairChars : reference.byteChars;
        const auto decodedBack = back.find(listed->second);
        roundTrips = decodedBack != back.end() && decodedBack->second == c;
      }
      mismatches.add(hexOfChar(c), QVariant(nls::holds(page, c)).toString(),
                     QVariant(roundTrips).toString());
    }
    QVERIFY2(mismatches.none(), mismatches.report().constData());
  }

  // So that the digest, which vouches for the tables where these files are
  // missing, can only change together with them.
  void givesTheCheckedInDigest_data() { addCodePageRows(); }
  void givesTheCheckedInDigest() {
    QFETCH(CodePage, page);
    const BestFitTable& reference = referenceFor(page);
    try {
      const QByteArray fromReference = codePageDigest([&](std::string_view bytes) { return reference.decode(bytes); },
                                                      [&](char16_t c) { return reference.encode(c); });
      QCOMPARE(fromReference, checkedInDigest(page));
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
  }
};

QTEST_APPLESS_MAIN(CodePageReference)
#include "codepage_reference.moc"
