// The generated tables against ICU's Windows converters, over every byte,
// every byte pair and every BMP character, and on random input.
#include "CodePageRows.h"
#include "HexText.h"
#include "IcuOracle.h"
#include "Mismatches.h"
#include "nls/CodePage.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <iterator>

using nls::CodePage;

namespace {

// Where ICU's windows-936-2000 falls back to control bytes but Windows has
// no best fit and writes '?'.
constexpr char16_t kGbkUnmappedOnWindows[] = {0xFFE9, 0xFFEA, 0xFFEB, 0xFFEC, 0xFFEE};

bool differsFromIcu(CodePage page, char32_t c) {
  return page == CodePage::Gbk && std::ranges::find(kGbkUnmappedOnWindows, c) != std::end(kGbkUnmappedOnWindows);
}

std::u32string decoded(CodePage page, std::string_view bytes) {
  std::u32string chars;
  nls::decode(page, bytes, chars);
  return chars;
}

std::string encoded(CodePage page, std::u32string_view chars) {
  std::string bytes;
  nls::encode(page, chars, bytes);
  return bytes;
}

// The same code units as UTF-16; every unit here is below 0x10000.
std::u16string asUtf16(std::u32string_view units) { return std::u16string(units.begin(), units.end()); }

} // namespace

class CodePageIcu : public QObject {
  Q_OBJECT

private slots:
  void decodesEveryByteAndPairAsIcu_data() { addCodePageRows(); }
  void decodesEveryByteAndPairAsIcu() {
    QFETCH(CodePage, page);
    IcuOracle icu(page);
    Mismatches mismatches;
    for (unsigned first = 0; first < 256; ++first) {
      const std::string single(1, char(first));
      mismatches.add(hexOfBytes(single), hexOfChars(decoded(page, single)), hexOfChars(icu.decode(single)));
      for (unsigned second = 0; second < 256; ++second) {
        const std::string pair{char(first), char(second)};
        mismatches.add(hexOfBytes(pair), hexOfChars(decoded(page, pair)), hexOfChars(icu.decode(pair)));
      }
    }
    QVERIFY2(mismatches.none(), mismatches.report().constData());
  }

  void encodesEveryBmpCharacterAsIcu_data() { addCodePageRows(); }
  void encodesEveryBmpCharacterAsIcu() {
    QFETCH(CodePage, page);
    IcuOracle icu(page);
    Mismatches mismatches;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
      const std::u32string text(1, c);
      const QString fromIcu = hexOfBytes(icu.encode(asUtf16(text)));
      mismatches.add(hexOfChars(text), hexOfBytes(encoded(page, text)),
                     differsFromIcu(page, c) ? QStringLiteral("3F") : fromIcu);
    }
    QVERIFY2(mismatches.none(), mismatches.report().constData());
  }

  // Keeps the list of departures honest: each one is still needed.
  void icuStillDiffersWhereListed() {
    IcuOracle icu(CodePage::Gbk);
    for (char16_t c : kGbkUnmappedOnWindows)
      QVERIFY2(icu.encode(std::u16string(1, c)) != "?", qPrintable(hexOfChars(std::u32string(1, c))));
  }

  void encodesEveryOtherCharacterAsQuestionMark_data() { addCodePageRows(); }
  void encodesEveryOtherCharacterAsQuestionMark() {
    QFETCH(CodePage, page);
    std::u32string text;
    for (char32_t c = 0x10000; c <= 0x10FFFF; ++c)
      text.push_back(c);
    QVERIFY(encoded(page, text) == std::string(text.size(), '?'));
  }

  void decodesRandomBytesAsIcu_data() { addCodePageRows(); }
  void decodesRandomBytesAsIcu() {
    QFETCH(CodePage, page);
    IcuOracle icu(page);
    QRandomGenerator random(936950);
    for (int round = 0; round < 2000; ++round) {
      std::string bytes(random.bounded(1, 40), '\0');
      // Mostly high bytes, so that leads, trails and invalid pairs meet often.
      for (char& b : bytes)
        b = char(random.bounded(4) == 0 ? random.bounded(0x80) : random.bounded(0x80, 0x100));
      QCOMPARE(hexOfChars(decoded(page, bytes)), hexOfChars(icu.decode(bytes)));
    }
  }

  void encodesRandomTextAsIcu_data() { addCodePageRows(); }
  void encodesRandomTextAsIcu() {
    QFETCH(CodePage, page);
    IcuOracle icu(page);
    QRandomGenerator random(950936);
    for (int round = 0; round < 2000; ++round) {
      // UTF-16 code units, surrogates often, so that pairs and lone halves mix.
      std::u32string units(random.bounded(1, 40), U'\0');
      for (char32_t& unit : units) {
        do
          unit = random.bounded(3) == 0 ? random.bounded(0xD800, 0xE000) : random.bounded(0x10000);
        while (differsFromIcu(page, unit));
      }
      QCOMPARE(hexOfBytes(encoded(page, units)), hexOfBytes(icu.encode(asUtf16(units))));
    }
  }
};

QTEST_APPLESS_MAIN(CodePageIcu)
#include "codepage_icu.moc"
