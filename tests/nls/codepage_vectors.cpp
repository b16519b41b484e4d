// The byte <-> Unicode vectors checked against Windows.
#include "HexText.h"
#include "TestData.h"
#include "nls/CodePage.h"

#include <QFile>
#include <QTest>

#include <utility>

using nls::CodePage;

class CodePageVectors : public QObject {
  Q_OBJECT

  // Adds a row for each vector whose note starts with one of the directions.
  static void addVectors(QLatin1String direction) {
    QTest::addColumn<CodePage>("page");
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<QString>("chars");
    QFile file(testDataFile("codepage-vectors.tsv"));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    bool header = true;
    int rows = 0;
    while (!file.atEnd()) {
      const QString line = QString::fromUtf8(file.readLine()).trimmed();
      if (line.startsWith(QLatin1Char('#')) || std::exchange(header, false))
        continue;
      const QStringList columns = line.split(QLatin1Char('\t'));
      QCOMPARE(columns.size(), 4);
      const QString& note = columns[3];
      if (!note.startsWith(direction) && !note.startsWith(QLatin1String("both:")))
        continue;
      QTest::addRow("%s %s %s", qPrintable(columns[0]), qPrintable(columns[1]), qPrintable(columns[2]))
          << CodePage(columns[0].toInt()) << columns[1] << columns[2];
      ++rows;
    }
    QVERIFY(rows > 0);
  }

private slots:
  void decodes_data() { addVectors(QLatin1String("dec:")); }
  void decodes() {
    QFETCH(CodePage, page);
    QFETCH(QString, bytes);
    QFETCH(QString, chars);
    std::u32string decoded;
    nls::decode(page, bytesFromHex(bytes), decoded);
    QCOMPARE(hexOfChars(decoded), hexOfChars(charsFromHex(chars)));
  }

  void encodes_data() { addVectors(QLatin1String("enc:")); }
  void encodes() {
    QFETCH(CodePage, page);
    QFETCH(QString, bytes);
    QFETCH(QString, chars);
    std::string encoded;
    nls::encode(page, charsFromHex(chars), encoded);
    QCOMPARE(hexOfBytes(encoded), hexOfBytes(bytesFromHex(bytes)));
  }
};

QTEST_APPLESS_MAIN(CodePageVectors)
#include "codepage_vectors.moc"
