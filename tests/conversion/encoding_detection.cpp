// Finding a text's encoding from its first bytes: byte-order marks, UTF-8
// cut off at the end of what was read, binary data, and GBK against BIG5.
#include "ChineseText.h"
#include "EncodingDetection.h"
#include "nls/Big5Hkscs.h"
#include "nls/Gb18030.h"

#include <QtTest>

using conversion::TextEncoding;
using namespace testtext;

Q_DECLARE_METATYPE(std::optional<TextEncoding>)

namespace {

QByteArray fromStd(const std::string& bytes) { return QByteArray::fromStdString(bytes); }

} // namespace

class EncodingDetectionTest : public QObject {
    Q_OBJECT

private slots:
    void findsTheEncoding_data();
    void findsTheEncoding();
};

void EncodingDetectionTest::findsTheEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<std::optional<TextEncoding>>("encoding");
    QTest::addColumn<int>("byteOrderMark");
    QTest::addColumn<QString>("reason");

    const QByteArray utf8 = QStringLiteral("我们的头发很长，发展很快。").toUtf8();
    const QString simplified = QStringLiteral("我们的头发很长，发展很快。");
    const QString traditional = QStringLiteral("我們的頭髮很長，發展很快。");
    const std::optional<TextEncoding> refused;
    QTest::newRow("empty") << QByteArray() << true << std::optional(TextEncoding::Utf8) << 0 << "valid UTF-8";
    QTest::newRow("ASCII") << QByteArray("ok\n") << true << std::optional(TextEncoding::Utf8) << 0 << "valid UTF-8";
    QTest::newRow("UTF-8") << utf8 << true << std::optional(TextEncoding::Utf8) << 0 << "valid UTF-8";
    QTest::newRow("UTF-8 cut off where reading stopped")
        << utf8.chopped(1) << false << std::optional(TextEncoding::Utf8) << 0 << "valid UTF-8";
    QTest::newRow("UTF-8 cut off at its end") << utf8.chopped(1) << true << refused << 0 << "no known encoding";
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBFok") << true << std::optional(TextEncoding::Utf8) << 3
                                << "byte-order mark";
    QTest::newRow("UTF-16LE mark") << QByteArray("\xFF\xFEo\0k\0", 6) << true << std::optional(TextEncoding::Utf16Le)
                                   << 2 << "byte-order mark";
    QTest::newRow("UTF-16BE mark") << QByteArray("\xFE\xFF\0o\0k", 6) << true << std::optional(TextEncoding::Utf16Be)
                                   << 2 << "byte-order mark";
    QTest::newRow("zero byte") << QByteArray("ok\0ok", 5) << true << refused << 0 << "binary data";
    QTest::newRow("control characters") << QByteArray("\x01\x02\x03 ok") << true << refused << 0 << "binary data";
    QTest::newRow("GBK") << fromStd(gbk(simplified)) << true << std::optional(TextEncoding::Gbk) << 0
                         << "common Chinese characters";
    QTest::newRow("BIG5") << fromStd(big5(traditional)) << true << std::optional(TextEncoding::Big5) << 0
                          << "common Chinese characters";
    std::string hkscs;
    nls::big5hkscs::encode(utf32(traditional + QStringLiteral("佢哋嘅頭髮咗啲。")), hkscs);
    QTest::newRow("BIG5 with HKSCS characters") << fromStd(hkscs) << true << std::optional(TextEncoding::Big5Hkscs)
                                                << 0 << "common Chinese characters";
    std::string fourBytes;
    nls::gb18030::encode(utf32(simplified + QStringLiteral("😀")), fourBytes);
    QTest::newRow("GBK with four-byte sequences") << fromStd(fourBytes) << true << std::optional(TextEncoding::Gb18030)
                                                  << 0 << "common Chinese characters";
    // BIG5 reads GBK's box drawing as frequent Han characters; the words
    // between them read as common characters in GBK only.
    const QString table = QStringLiteral("┌────┬──────┐\n│名称│说明文字│\n├────┼──────┤\n│文件│打开文件│\n└────┴──────┘\n");
    QTest::newRow("GBK box drawing") << fromStd(gbk(table)) << true << std::optional(TextEncoding::Gbk) << 0
                                     << "common Chinese characters";
    QTest::newRow("two GBK characters") << fromStd(gbk(QStringLiteral("中文"))) << true << refused << 0
                                        << "too little text";
    // GBK bytes that are valid UTF-8 as well ("Ŀ¼", "Ŀ¼¡ºôĮŨƢ"): runs of symbols
    // and letters of several scripts do not read as text.
    QTest::newRow("GBK valid as UTF-8, two characters") << fromStd(gbk(QStringLiteral("目录"))) << true << refused
                                                        << 0 << "too little text";
    QTest::newRow("GBK valid as UTF-8, eight characters")
        << fromStd(gbk(QStringLiteral("目录隆潞么漠浓脾"))) << true << std::optional(TextEncoding::Gbk) << 0
        << "common Chinese characters";
    QTest::newRow("UTF-8 lone letters and symbols") << QStringLiteral("café, 5 μm, naïve").toUtf8() << true
                                                    << std::optional(TextEncoding::Utf8) << 0 << "valid UTF-8";
    QTest::newRow("UTF-8 words of one script") << QStringLiteral("Привет, Ärger").toUtf8() << true
                                               << std::optional(TextEncoding::Utf8) << 0 << "valid UTF-8";
    // а to з are D0 B0 to D0 B7, all common characters in GBK.
    QTest::newRow("UTF-8 that reads as GBK too") << QStringLiteral("абвгдежз").toUtf8() << true << refused << 0
                                                 << "reads as UTF-8 and as a code page";
    QTest::newRow("UTF-8 too long to be GBK by chance") << QStringLiteral("абвгдежз абвгдежз").toUtf8() << true
                                                        << std::optional(TextEncoding::Utf8) << 0 << "valid UTF-8";
}

void EncodingDetectionTest::findsTheEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, complete);
    QFETCH(std::optional<TextEncoding>, encoding);
    QFETCH(int, byteOrderMark);
    QFETCH(QString, reason);
    const conversion::DetectedEncoding found
        = conversion::detectEncoding(std::string_view(bytes.constData(), std::size_t(bytes.size())), complete);
    QCOMPARE(found.encoding, encoding);
    QCOMPARE(found.byteOrderMark, std::size_t(byteOrderMark));
    QCOMPARE(QString(found.reason), reason);
}

QTEST_APPLESS_MAIN(EncodingDetectionTest)
#include "encoding_detection.moc"
