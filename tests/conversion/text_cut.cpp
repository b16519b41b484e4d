// Where text read so far may be cut between characters, in each encoding.
#include "HexText.h"
#include "TextCut.h"

#include <QtTest>

using conversion::TextEncoding;

Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(conversion::Direction)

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
        // 中中 joins in no phrase: the cut goes between them.
        QTest::newRow("GBK lead cut off") << TextEncoding::Gbk << "D6 D0 D6 D0 D6" << 2;
        QTest::newRow("GBK not inside four bytes") << TextEncoding::Gbk << "20 81 30 81 30 81 30" << 1;
        QTest::newRow("GB18030 not after its digits") << TextEncoding::Gb18030 << "20 81 30 81 30 81 30" << 1;
        QTest::newRow("GB18030 four bytes cut off") << TextEncoding::Gb18030 << "81 30 81 30 D6 D0 81 30 81"
                                                    << 4;
        QTest::newRow("GBK whole characters only") << TextEncoding::Gbk << "D6 D0 D6 D0" << 2;
        // 头发，头发，头: 头发 is a phrase, and no phrase holds the full-width comma.
        QTest::newRow("UTF-8 not inside a phrase")
            << TextEncoding::Utf8 << "E5 A4 B4 E5 8F 91 EF BC 8C E5 A4 B4 E5 8F 91 EF BC 8C E5 A4" << 15;
        QTest::newRow("GBK not inside a phrase") << TextEncoding::Gbk << "CD B7 B7 A2 A3 AC CD B7 B7 A2 A3 AC CD" << 10;
        QTest::newRow("UTF-16LE not inside a phrase")
            << TextEncoding::Utf16Le << "34 59 D1 53 0C FF 34 59 D1 53 0C FF 34" << 10;
        // 头发头发: every neighbour may be joined, so only characters are kept whole.
        QTest::newRow("UTF-8 joined throughout") << TextEncoding::Utf8 << "E5 A4 B4 E5 8F 91 E5 A4 B4 E5 8F 91 E5"
                                                 << 12;
        QTest::newRow("GB18030 whole characters only") << TextEncoding::Gb18030 << "81 30 81 30 D6 D0" << 4;
        QTest::newRow("GB18030 pair cut off") << TextEncoding::Gb18030 << "81 30 81 30 D6" << 4;
        QTest::newRow("UTF-16LE line end") << TextEncoding::Utf16Le << "0A 00 2D 4E 2D" << 2;
        QTest::newRow("UTF-16LE not inside a pair") << TextEncoding::Utf16Le << "2D 4E 3D D8 00 DE 3D D8" << 2;
        QTest::newRow("UTF-16BE line end") << TextEncoding::Utf16Be << "00 0A 4E 2D" << 2;
        QTest::newRow("UTF-16BE lone high surrogate, then a pair")
            << TextEncoding::Utf16Be << "DA FD DA AD DC A0" << 2;
        QTest::newRow("UTF-16BE odd byte") << TextEncoding::Utf16Be << "4E 2D 4E" << 2;
    }

    void cutsBetweenCharacters()
    {
        QFETCH(TextEncoding, encoding);
        QFETCH(QString, bytes);
        QFETCH(int, cut);
        QCOMPARE(conversion::cutPoint(encoding, bytesFromHex(bytes)), std::size_t(cut));
    }

    // 头发 is a phrase and every two neighbours in 头发头发… may be joined:
    // with the direction known, the cut falls between two words the script
    // change settles on, between 发 and 头, well before the end.
    void keepsWordsWhereEveryNeighbourJoins_data()
    {
        QTest::addColumn<conversion::Direction>("direction");
        QTest::newRow("s2t") << conversion::Direction::SimplifiedToTraditional;
        QTest::newRow("s2b") << conversion::Direction::SimplifiedToBig5;
    }

    void keepsWordsWhereEveryNeighbourJoins()
    {
        QFETCH(conversion::Direction, direction);
        std::string text;
        for (int i = 0; i < 1000; ++i)
            text += "头发";
        text += "头";
        const std::size_t cut = conversion::cutPoint(TextEncoding::Utf8, text, direction);
        QVERIFY(cut > 0 && cut < text.size() - 3);
        QCOMPARE(cut % 6, std::size_t(0));
    }
};

QTEST_APPLESS_MAIN(TextCutTest)
#include "text_cut.moc"
