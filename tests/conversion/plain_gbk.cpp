// Telling GBK text that holds only ASCII and pairs of code page 936 by
// blocks of 64 bytes, where the leads of pairs are found by the parity of
// runs of high bytes.
#include "HexText.h"
#include "PlainGbk.h"

#include <QtTest>

namespace {

// Turns spaced hex digits such as "D6 D0 0A" into the raw bytes for a row.
QByteArray hex(const char* bytes) { return QByteArray::fromStdString(bytesFromHex(QString::fromLatin1(bytes))); }

} // namespace

class PlainGbkTest : public QObject {
    Q_OBJECT

private slots:
    void tellsPlainText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("plain");
        // 63 ASCII bytes put the next byte at offset 63, the last byte of the first 64-byte block.
        const QByteArray a63(63, 'A');
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("ASCII") << hex("41 42 0A") << true;
        QTest::newRow("pairs") << hex("D6 D0 CE C4 0A") << true;
        // GBK trails may lie below 0x80, from 0x40 to 0x7E, so 81 40 and D6 7E are pairs.
        QTest::newRow("pair with a trail below 0x80") << hex("81 40 D6 7E 41") << true;
        QTest::newRow("trail 0x80") << hex("82 80 0A") << true;
        // The run D6 is one high byte long, which is odd, so 7E is its trail; 82 80 then makes a
        // new run of two.
        QTest::newRow("trail 0x80 after a run of odd length") << hex("D6 7E 82 80") << true;
        QTest::newRow("lead cut off") << hex("D6 D0 D6") << false;
        // 81 30 is a four-byte GB18030 start, which is not plain.
        QTest::newRow("four-byte sequence") << hex("41 81 30 81 30") << false;
        QTest::newRow("lead before a line end") << hex("D6 D0 D6 0A") << false;
        QTest::newRow("lead before 0x7F") << hex("D6 7F") << false;
        QTest::newRow("0x80 on its own") << hex("41 80 41") << false;
        QTest::newRow("0xFF") << hex("D6 D0 FF") << false;
        // D6 at offset 63 and its trail 40 at offset 64 straddle the block boundary.
        QTest::newRow("trail below 0x80 in the next block") << a63 + hex("D6 40") << true;
        QTest::newRow("line end after a lead across blocks") << a63 + hex("D6 0A") << false;
        QTest::newRow("run across blocks") << a63 + hex("D6 D0 D6 D0 0A") << true;
        // A run of three high bytes starts at offset 63; it is odd, so the last D6 needs a trail
        // and finds 0A.
        QTest::newRow("run of odd length across blocks") << a63 + hex("D6 D0 D6 0A") << false;
        QByteArray longRun;
        for (int i = 0; i < 200; ++i)
            longRun += hex("D6 D0");
        // 200 pairs make 400 high bytes, an even run spanning seven blocks.
        QTest::newRow("run over many blocks") << longRun + "\n" << true;
        // Dropping the last byte leaves 399 high bytes, odd, so the final lead has no trail.
        QTest::newRow("run over many blocks, cut off") << longRun.chopped(1) << false;
    }

    void tellsPlainText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, plain);
        QCOMPARE(conversion::isPlainGbk(std::string_view(bytes.constData(), std::size_t(bytes.size()))), plain);
    }
};

QTEST_APPLESS_MAIN(PlainGbkTest)
#include "plain_gbk.moc"
