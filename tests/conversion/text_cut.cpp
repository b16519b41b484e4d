// Where text read so far may be cut between characters, in each encoding.
#include "HexText.h"
#include "TextCut.h"

#include <QtTest>

using conversion::TextEncoding;

Q_DECLARE_METATYPE(TextEncoding)

class TextCutTest : public QObject {
    Q_OBJECT

private slots:
    void cutsBetweenCharacters_data()
    {
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<int>("cut");
        QTest::newRow("UTF-8 line end") << TextEncoding::Utf8 << "41 0A E4 B8 AD 42" << 2;
        QTest::newRow("UTF-8 ASCII") << TextEncoding::Utf8 << "E4 B8 AD 42 E4 B8" << 4;
        QTest::newRow("UTF-8 character cut off") << TextEncoding::Utf8 << "E4 B8 AD E4 B8" << 3;
        QTest::newRow("GBK trail byte 0x40 and more") << TextEncoding::Gbk << "3F D6 40 D6 D0" << 1;
        QTest::newRow("GBK lead cut off") << TextEncoding::Gbk << "D6 D0 D6 D0 D6" << 4;
        QTest::newRow("GB18030 not after its digits") << TextEncoding::Gb18030 << "20 81 30 81 30 81 30" << 1;
        QTest::newRow("GB18030 four bytes cut off") << TextEncoding::Gb18030 << "81 30 81 30 D6 D0 81 30 81"
                                                    << 6;
        QTest::newRow("GBK whole characters only") << TextEncoding::Gbk << "D6 D0 D6 D0" << 4;
        QTest::newRow("GB18030 whole characters only") << TextEncoding::Gb18030 << "81 30 81 30 D6 D0" << 6;
        QTest::newRow("GB18030 pair cut off") << TextEncoding::Gb18030 << "81 30 81 30 D6" << 4;
        QTest::newRow("UTF-16LE line end") << TextEncoding::Utf16Le << "0A 00 2D 4E 2D" << 2;
        QTest::newRow("UTF-16LE not inside a pair") << TextEncoding::Utf16Le << "2D 4E 3D D8 00 DE 3D D8" << 6;
        QTest::newRow("UTF-16BE line end") << TextEncoding::Utf16Be << "00 0A 4E 2D" << 2;
        QTest::newRow("UTF-16BE odd byte") << TextEncoding::Utf16Be << "4E 2D 4E" << 2;
    }

    void cutsBetweenCharacters()
    {
        QFETCH(TextEncoding, encoding);
        QFETCH(QString, bytes);
        QFETCH(int, cut);
        QCOMPARE(conversion::cutPoint(encoding, bytesFromHex(bytes)), std::size_t(cut));
    }
};

QTEST_APPLESS_MAIN(TextCutTest)
#include "text_cut.moc"
