// Cutting a text into pieces for threads: where the cuts fall, that every
// piece runs once and a failing one is reported, and closing the gaps.
#include "TextPieces.h"
#include "nls/CodePage.h"

#include <QtTest>

#include <atomic>
#include <stdexcept>

class TextPiecesTest : public QObject {
    Q_OBJECT

private slots:
    void cutsOnlyAfterBytesNoCharacterSpans_data();
    void cutsOnlyAfterBytesNoCharacterSpans();
    void runsEveryPieceOnceAndReportsAFailure();
    void joinsPiecesInOrder();
};

void TextPiecesTest::cutsOnlyAfterBytesNoCharacterSpans_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expectedPieces");
    // Four bytes, all 0x80 or above, repeated 250 times into 1000 bytes with no place to cut.
    const QByteArray han = QByteArray("\xb7\xa2\xd5\xb9").repeated(250);
    QTest::newRow("lines") << (han + "\r\n").repeated(40) << 4 << 4;
    QTest::newRow("spaces and digits") << (han + " 1").repeated(40) << 7 << 7;
    QTest::newRow("zero bytes") << (han + QByteArray(1, '\0')).repeated(40) << 3 << 3;
    // Letters give no cut point, so asking for four pieces still yields one. The count is only an
    // upper bound.
    QTest::newRow("letters are no place to cut") << (han + "ab").repeated(40) << 4 << 1;
    QTest::newRow("one place to cut") << han.repeated(10) + "\n" + han.repeated(30) << 4 << 2;
    // Three newlines allow at most three pieces, though eight are asked for.
    QTest::newRow("more pieces than places") << (han + "\n").repeated(3) << 8 << 3;
    QTest::newRow("one piece") << han << 1 << 1;
    // Empty text still yields one end, at 0, so the ends.back() call below has an element to read.
    QTest::newRow("empty") << QByteArray() << 2 << 1;
    // Each newline ends a piece: "\n\n" with four pieces asked for gives ends 1 and 2.
    QTest::newRow("shorter than the pieces") << QByteArray("\n\n") << 4 << 2;
}

void TextPiecesTest::cutsOnlyAfterBytesNoCharacterSpans()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QFETCH(int, expectedPieces);
    const std::vector<std::size_t> ends = conversion::pieceEnds(std::string_view(text.data(), text.size()), count);
    QCOMPARE(int(ends.size()), expectedPieces);
    QCOMPARE(ends.back(), std::size_t(text.size()));
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        // Ends strictly increase, so no piece is empty. The byte before each inner cut must be one
        // that no character spans.
        QVERIFY(ends[i] > (i == 0 ? 0 : ends[i - 1]));
        QVERIFY(nls::isCharBoundaryByte(static_cast<unsigned char>(text[qsizetype(ends[i] - 1)])));
    }
}

void TextPiecesTest::runsEveryPieceOnceAndReportsAFailure()
{
    // One counter per piece index. They are atomic because pieces may run on different threads.
    std::atomic<int> runs[5] = {};
    conversion::runPieces(5, [&](std::size_t i) { ++runs[i]; });
    for (const auto& r : runs)
        QCOMPARE(r.load(), 1);
    std::atomic<int> finished = 0;
    // Piece 1 throws, yet the other three still finish before the exception reaches the caller, as
    // the count of 3 shows.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, conversion::runPieces(4, [&](std::size_t i) {
        if (i == 1)
            throw std::runtime_error("piece 1");
        ++finished;
    }));
    QCOMPARE(finished.load(), 3);
}

void TextPiecesTest::joinsPiecesInOrder()
{
    // Pieces "abcde", "fghij", "klm" converted in place into "ab", "fghi" and "".
    std::string text = "ab...fghi.klm";
    // Receives each piece's original end {5, 10, 13} and its converted end {2, 9, 10}, and moves
    // each converted prefix down behind the one before it. The returned length is 2 + 4 + 0 = 6.
    text.resize(conversion::joinPieces(text.data(), {5, 10, 13}, {2, 9, 10}));
    QCOMPARE(QByteArray::fromStdString(text), QByteArray("abfghi"));
}

QTEST_APPLESS_MAIN(TextPiecesTest)
#include "text_pieces.moc"
