// Pane text <-> code page 936 bytes: CR LF line joins, LF back into the pane.
#include "widgets/PaneText.h"

#include <QTest>

class PaneTextTest : public QObject {
    Q_OBJECT

private slots:
    void encodesLinesJoinedByCrLf_data()
    {
        QTest::addColumn<QString>("paneText");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("ASCII") << "Tab\tand spaces 123" << QByteArray("Tab\tand spaces 123");
        QTest::newRow("lines") << "a\nb\n\nc\n" << QByteArray("a\r\nb\r\n\r\nc\r\n");
        QTest::newRow("Chinese") << "中文\n" << QByteArray("\xD6\xD0\xCE\xC4\r\n");
        QTest::newRow("surrogate pair is one character") << "中😀文" << QByteArray("\xD6\xD0?\xCE\xC4");
    }

    void encodesLinesJoinedByCrLf()
    {
        QFETCH(QString, paneText);
        QFETCH(QByteArray, bytes);
        const std::string encoded = PaneText::encode(paneText);
        QCOMPARE(QByteArray::fromStdString(encoded), bytes);
    }

    void decodesWithLfLineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("paneText");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n\r\n") << "a\nb\n\n";
        QTest::newRow("lone LF and CR") << QByteArray("a\nb\rc") << "a\nb\rc";
        QTest::newRow("Chinese") << QByteArray("\xD6\xD0\xCE\xC4") << "中文";
        QTest::newRow("lead byte cut off") << QByteArray("a\x81") << "a\uFFFD";
        QTest::newRow("user-defined area round-trips") << QByteArray("\xAA\xA1") << "\uE000";
    }

    void decodesWithLfLineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, paneText);
        QCOMPARE(PaneText::decode(std::string_view(bytes.constData(), std::size_t(bytes.size()))), paneText);
    }
};

QTEST_GUILESS_MAIN(PaneTextTest)
#include "pane_text.moc"
