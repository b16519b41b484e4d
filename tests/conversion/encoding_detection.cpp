// Finding a text's encoding from its first bytes: byte-order marks, UTF-8
// cut off at the end of what was read, binary data, and GBK against BIG5.
#include "ChineseText.h"
#include "EncodingDetection.h"
#include "nls/Big5Hkscs.h"
#include "nls/Gb18030.h"

#include <QtTest>

using conversion::TextEncoding;
using namespace testtext;

// Registers std::optional<TextEncoding> with Qt's meta-type system, so that QTest columns and
// QFETCH can hold it; an empty optional stands for a refused text.
Q_DECLARE_METATYPE(std::optional<TextEncoding>)

namespace {

// Turns the std::string that the gbk, big5 and nls encoders produce into the QByteArray that the
// "bytes" column holds.
QByteArray fromStd(const std::string& bytes) { return QByteArray::fromStdString(bytes); }

} // namespace

// Data-driven QtTest: each *_data slot adds named rows, and QtTest runs the slot of the same name
// once for each row, fetching the columns by name.
class EncodingDetectionTest : public QObject {
    Q_OBJECT

private slots:
    void findsTheEncoding_data();
    void findsTheEncoding();
    void tellsWhatElseTheTextIs_data();
    void tellsWhatElseTheTextIs();
};

void EncodingDetectionTest::findsTheEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // False means the bytes are only what has been read so far of a longer text, so a character
    // cut off at the end is not held against it.
    QTest::addColumn<bool>("complete");
    QTest::addColumn<std::optional<TextEncoding>>("encoding");
    // Length of the byte-order mark, 0 where there is none; it is compared as std::size_t against
    // what detectEncoding reports.
    QTest::addColumn<int>("byteOrderMark");
    QTest::addColumn<QString>("reason");

    const QByteArray utf8 = QStringLiteral("我们的头发很长，发展很快。").toUtf8();
    const QString simplified = QStringLiteral("我们的头发很长，发展很快。");
    // The same sentence in traditional forms, used for the BIG5 rows.
    const QString traditional = QStringLiteral("我們的頭髮很長，發展很快。");
    // An empty optional: detectEncoding declines to name an encoding and gives only a reason.
    const std::optional<TextEncoding> refused;
    // Empty input is accepted as UTF-8 with no mark.
    QTest::newRow("empty") << QByteArray() << true << std::optional(TextEncoding::Utf8) << 0 << "valid UTF-8";
    QTest::newRow("ASCII") << QByteArray("ok\n") << true << std::optional(TextEncoding::Utf8) << 0 << "valid UTF-8";
    QTest::newRow("UTF-8") << utf8 << true << std::optional(TextEncoding::Utf8) << 0 << "valid UTF-8";
    // chopped(1) drops the last byte and leaves a multi-byte character unfinished; with complete
    // false this still passes as UTF-8.
    QTest::newRow("UTF-8 cut off where reading stopped")
        << utf8.chopped(1) << false << std::optional(TextEncoding::Utf8) << 0 << "valid UTF-8";
    // The same cut bytes with complete true are refused, since nothing more can arrive to finish
    // the character.
    QTest::newRow("UTF-8 cut off at its end") << utf8.chopped(1) << true << refused << 0 << "no known encoding";
    // The three-byte UTF-8 mark is reported as 3 and the encoding stays UTF-8.
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBFok") << true << std::optional(TextEncoding::Utf8) << 3
                                << "byte-order mark";
    // The explicit length of 6 keeps the zero bytes of the UTF-16 letters, where a plain literal
    // would end at the first zero.
    QTest::newRow("UTF-16LE mark") << QByteArray("\xFF\xFEo\0k\0", 6) << true << std::optional(TextEncoding::Utf16Le)
                                   << 2 << "byte-order mark";
    QTest::newRow("UTF-16BE mark") << QByteArray("\xFE\xFF\0o\0k", 6) << true << std::optional(TextEncoding::Utf16Be)
                                   << 2 << "byte-order mark";
    // The explicit length of 5 keeps the zero in the middle; a zero byte alone is enough to call
    // the text binary.
    QTest::newRow("zero byte") << QByteArray("ok\0ok", 5) << true << refused << 0 << "binary data";
    QTest::newRow("control characters") << QByteArray("\x01\x02\x03 ok") << true << refused << 0 << "binary data";
    // Simplified text through the GBK encoder, found as GBK.
    QTest::newRow("GBK") << fromStd(gbk(simplified)) << true << std::optional(TextEncoding::Gbk) << 0
                         << "common Chinese characters";
    QTest::newRow("BIG5") << fromStd(big5(traditional)) << true << std::optional(TextEncoding::Big5) << 0
                          << "common Chinese characters";
    std::string hkscs;
    // Adds characters that the expected result says only HKSCS holds, so the answer is Big5Hkscs
    // rather than plain Big5.
    nls::big5hkscs::encode(utf32(traditional + QStringLiteral("佢哋嘅頭髮咗啲。")), hkscs);
    QTest::newRow("BIG5 with HKSCS characters") << fromStd(hkscs) << true << std::optional(TextEncoding::Big5Hkscs)
                                                << 0 << "common Chinese characters";
    std::string fourBytes;
    // The emoji is outside GBK and needs a four-byte sequence, which moves the answer from GBK to
    // Gb18030.
    nls::gb18030::encode(utf32(simplified + QStringLiteral("😀")), fourBytes);
    QTest::newRow("GBK with four-byte sequences") << fromStd(fourBytes) << true << std::optional(TextEncoding::Gb18030)
                                                  << 0 << "common Chinese characters";
    // BIG5 reads GBK's box drawing as frequent Han characters; the words
    // between them read as common characters in GBK only.
    const QString table = QStringLiteral("┌────┬──────┐\n│名称│说明文字│\n├────┼──────┤\n│文件│打开文件│\n└────┴──────┘\n");
    QTest::newRow("GBK box drawing") << fromStd(gbk(table)) << true << std::optional(TextEncoding::Gbk) << 0
                                     << "common Chinese characters";
    // Two characters are not enough to judge by, so the text is refused rather than guessed.
    QTest::newRow("two GBK characters") << fromStd(gbk(QStringLiteral("中文"))) << true << refused << 0
                                        << "too little text";
    // GBK bytes that are valid UTF-8 as well ("Ŀ¼", "Ŀ¼¡ºôĮŨƢ"): runs of symbols
    // and letters of several scripts do not read as text.
    QTest::newRow("GBK valid as UTF-8, two characters") << fromStd(gbk(QStringLiteral("目录"))) << true << refused
                                                        << 0 << "too little text";
    // Eight characters whose bytes are also valid UTF-8 are enough for GBK to win.
    QTest::newRow("GBK valid as UTF-8, eight characters")
        << fromStd(gbk(QStringLiteral("目录隆潞么漠浓脾"))) << true << std::optional(TextEncoding::Gbk) << 0
        << "common Chinese characters";
    // Scattered non-ASCII letters and symbols stay UTF-8.
    QTest::newRow("UTF-8 lone letters and symbols") << QStringLiteral("café, 5 μm, naïve").toUtf8() << true
                                                    << std::optional(TextEncoding::Utf8) << 0 << "valid UTF-8";
    // Whole words in Cyrillic and Latin with umlauts stay UTF-8.
    QTest::newRow("UTF-8 words of one script") << QStringLiteral("Привет, Ärger").toUtf8() << true
                                               << std::optional(TextEncoding::Utf8) << 0 << "valid UTF-8";
    // а to з are D0 B0 to D0 B7, all common characters in GBK.
    QTest::newRow("UTF-8 that reads as GBK too") << QStringLiteral("абвгдежз").toUtf8() << true << refused << 0
                                                 << "reads as UTF-8 and as a code page";
    // GBK words that are a few Greek or Cyrillic letters in UTF-8: [ϵͳ], һЩ, Сд.
    QTest::newRow("GBK word valid as UTF-8, in brackets") << QByteArray::fromHex("5bcfb5cdb35d0a") << true << refused
                                                          << 0 << "reads as UTF-8 and as a code page";
    // Two GBK characters that also decode as UTF-8 are refused as ambiguous.
    QTest::newRow("GBK 一些 valid as UTF-8") << QByteArray::fromHex("d2bbd0a9") << true << refused << 0
                                           << "reads as UTF-8 and as a code page";
    QTest::newRow("GBK 小写 valid as UTF-8") << QByteArray::fromHex("d0a1d0b4") << true << refused << 0
                                           << "reads as UTF-8 and as a code page";
    // The letters of the ambiguous row, twice with a space: 17 characters, long enough to count as
    // UTF-8.
    QTest::newRow("UTF-8 too long to be GBK by chance") << QStringLiteral("абвгдежз абвгдежз").toUtf8() << true
                                                        << std::optional(TextEncoding::Utf8) << 0 << "valid UTF-8";
}

// Runs once for each row of findsTheEncoding_data, passing the bytes with their complete flag and
// checking the encoding, the mark length and the reason.
void EncodingDetectionTest::findsTheEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, complete);
    QFETCH(std::optional<TextEncoding>, encoding);
    QFETCH(int, byteOrderMark);
    QFETCH(QString, reason);
    // The string_view spans exactly bytes.size() bytes, so embedded zero bytes reach the detector.
    const conversion::DetectedEncoding found
        = conversion::detectEncoding(std::string_view(bytes.constData(), std::size_t(bytes.size())), complete);
    QCOMPARE(found.encoding, encoding);
    QCOMPARE(found.byteOrderMark, std::size_t(byteOrderMark));
    QCOMPARE(QString(found.reason), reason);
}

// Rows that are always refused; they check what else the result says: whether the text is known
// not to be Chinese, and which encoding it likely is.
void EncodingDetectionTest::tellsWhatElseTheTextIs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("notChinese");
    QTest::addColumn<std::optional<TextEncoding>>("likely");
    const std::optional<TextEncoding> none;
    // 파일을 찾을 수 없습니다. / 똠방각하: 파일을 열 수 없습니다. (똠 is UHC's own) / 확인
    QTest::newRow("Korean in EUC-KR") << QByteArray::fromHex("c6c4c0cfc0bb20c3a3c0bb20bcf620bef8bdc0b4cfb4d92e0a")
                                      << "Korean text in EUC-KR or UHC" << true << none;
    QTest::newRow("Korean in UHC")
        << QByteArray::fromHex("8c63b9e6b0a2c7cf3a20c6c4c0cfc0bb20bfad20bcf620bef8bdc0b4cfb4d92e0a")
        << "Korean text in EUC-KR or UHC" << true << none;
    // Too little text to recognise as Korean, so notChinese stays false.
    QTest::newRow("two Hangul syllables") << QByteArray::fromHex("c8aec0ce0a") << "too little text" << false << none;
    // ファイルが見つかりません。
    QTest::newRow("Japanese in EUC-JP")
        << QByteArray::fromHex("a5d5a5a1a5a4a5eba4acb8aba4c4a4aba4eaa4dea4bba4f3a1a30a") << "Japanese text in EUC-JP"
        << true << none;
    QTest::newRow("Japanese in Shift-JIS")
        << QByteArray::fromHex("837483408343838b82aa8ca982c282a982e882dc82b982f181420a")
        << "Japanese text in Shift-JIS" << true << none;
    // 中文文本测试, without a byte-order mark.
    QTest::newRow("UTF-16LE without a mark") << QByteArray::fromHex("2d4e876587652c674b6dd58b0a00") << "binary data"
                                             << false << std::optional(TextEncoding::Utf16Le);
    // A UTF-16 text without a mark is reported as binary data, but likely still names its byte
    // order.
    QTest::newRow("UTF-16BE without a mark") << QByteArray::fromHex("4e2d65876587672c6d4b8bd5000a") << "binary data"
                                             << false << std::optional(TextEncoding::Utf16Be);
    // The literal is split after \x7F, because E is a hex digit and would otherwise join the
    // escape; the explicit length keeps the zero bytes.
    QTest::newRow("binary") << QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0\0", 12) << "binary data" << false << none;
}

// Korean and Japanese text is refused as what it is, never found to be
// Chinese; UTF-16 without a mark is refused, with the order it reads in.
void EncodingDetectionTest::tellsWhatElseTheTextIs()
{
    // Every row here is detected as a complete text.
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(bool, notChinese);
    QFETCH(std::optional<TextEncoding>, likely);
    const conversion::DetectedEncoding found
        = conversion::detectEncoding(std::string_view(bytes.constData(), std::size_t(bytes.size())), true);
    // None of these texts may get an encoding.
    QVERIFY(!found.encoding);
    QCOMPARE(QString(found.reason), reason);
    QCOMPARE(found.notChinese, notChinese);
    QCOMPARE(found.likely, likely);
}

// Creates a main() that runs the test without a QApplication.
QTEST_APPLESS_MAIN(EncodingDetectionTest)
#include "encoding_detection.moc"
