// The four conversions on code-page bytes: the cases users meet, the mends
// (zero bytes pass), and inputs that are not text at all.
#include "CH_Functions.h"
#include "ChineseText.h"
#include "ModernSentences.h"

#include <QtTest>

#include <map>
#include <random>
#include <string_view>

using namespace testtext;
using namespace std::string_view_literals;

namespace {

using Conversion = std::string (*)(std::string);

struct Direction {
    const char* name;
    Conversion convert;
    nls::CodePage from;
    nls::CodePage to;
};

const Direction kDirections[] = {
    {"s2t", CH_Functions::SimplifiedToTraditional, nls::CodePage::Gbk, nls::CodePage::Gbk},
    {"t2s", CH_Functions::TraditionalToSimplified, nls::CodePage::Gbk, nls::CodePage::Gbk},
    {"b2s", CH_Functions::Big5ToSimplified, nls::CodePage::Big5, nls::CodePage::Gbk},
    {"s2b", CH_Functions::SimplifiedToBig5, nls::CodePage::Gbk, nls::CodePage::Big5},
};

QByteArray qbytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

QString utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

} // namespace

class ChFunctionsTest : public QObject {
    Q_OBJECT

private slots:
    void convertsText_data();
    void convertsText();
    void modernTextTakesModernForms_data();
    void modernTextTakesModernForms();
    void textWithoutChineseComesBackUnchanged_data();
    void textWithoutChineseComesBackUnchanged();
    void everyCharacterStaysOneCharacter();
    void longTextConvertsLikeItsLines();
    void anyBytesGiveTextValidInTheTargetPage();
};

void ChFunctionsTest::convertsText_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    // std::string_view, so that a literal's zero bytes are part of the text.
    auto s2t = [](const char* name, std::string_view in, std::string_view out) {
        QTest::newRow(name) << 0 << qbytes(gbk(utf8(in))) << qbytes(gbk(utf8(out)));
    };
    auto t2s = [](const char* name, std::string_view in, std::string_view out) {
        QTest::newRow(name) << 1 << qbytes(gbk(utf8(in))) << qbytes(gbk(utf8(out)));
    };
    auto b2s = [](const char* name, std::string_view in, std::string_view out) {
        QTest::newRow(name) << 2 << qbytes(big5(utf8(in))) << qbytes(gbk(utf8(out)));
    };
    auto s2b = [](const char* name, std::string_view in, std::string_view out) {
        QTest::newRow(name) << 3 << qbytes(gbk(utf8(in))) << qbytes(big5(utf8(out)));
    };

    s2t("sentence", "我们的头发很长，发展很快。", "我們的頭髮很長，發展很快。");
    s2t("mixed with ASCII", "Qt 6 软件开发 v1.6", "Qt 6 軟件開發 v1.6");
    s2t("CR LF kept", "头发\r\n发展\r\n", "頭髮\r\n發展\r\n");
    s2t("后 in context", "皇后后来说", "皇后後來說");
    s2t("干 in context", "干杯，干部，干净，若干", "乾杯，幹部，乾淨，若干");
    s2t("里 and 面", "面条在里面", "麵條在裡面");
    s2t("Taiwan forms BIG5 holds", "为了群众着想，吃面", "為了群眾著想，吃麵");
    s2t("segmentation across words", "被发射", "被發射");
    s2t("zero byte passes", "发\0展"sv, "發\0展"sv);
    t2s("sentence", "我們的頭髮很長，發展很快。", "我们的头发很长，发展很快。");
    t2s("OpenCC standard forms", "爲了羣衆着想，裏面", "为了群众着想，里面");
    t2s("Taiwan standard forms", "為了群眾著想，裡面", "为了群众着想，里面");
    t2s("著 as zhu stays", "著作很顯著", "著作很显著");
    t2s("乾 in context", "乾坤乾淨", "乾坤干净");
    t2s("CR LF kept", "頭髮\r\n發展\r\n", "头发\r\n发展\r\n");
    b2s("sentence", "我們的頭髮很長，發展很快。", "我们的头发很长，发展很快。");
    b2s("CR LF kept", "頭髮\r\n發展\r\n", "头发\r\n发展\r\n");
    s2b("sentence", "我们的头发很长，发展很快。", "我們的頭髮很長，發展很快。");
    s2b("Taiwan forms", "为了群众着想，里面吃面", "為了群眾著想，裡面吃麵");
    s2b("CR LF kept", "头发\r\n发展\r\n", "頭髮\r\n發展\r\n");

    // GBK's one-byte euro sign takes two bytes in BIG5: the only way a
    // result grows longer than its text.
    const QString euros(5000, QChar(0x20AC));
    QTest::newRow("s2b result twice as long") << 3 << qbytes(gbk(euros)) << qbytes(big5(euros));

    // BIG5 has no form of these at all: one '?' each, the rest converted.
    QTest::newRow("s2b character BIG5 lacks") << 3 << qbytes(gbk(QString::fromUtf8("发〇展")))
                                              << qbytes(big5(QString::fromUtf8("發")) + "?" + big5(QString::fromUtf8("展")));
}

void ChFunctionsTest::convertsText()
{
    QFETCH(int, direction);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    const Direction& d = kDirections[direction];
    const std::string out = d.convert(input.toStdString());
    QCOMPARE(text(d.to, out), text(d.to, expected.toStdString()));
    QCOMPARE(qbytes(out), expected);
}

void ChFunctionsTest::modernTextTakesModernForms_data()
{
    addModernSentenceRows();
}

// The fast tables towards GBK and BIG5.
void ChFunctionsTest::modernTextTakesModernForms()
{
    QFETCH(QString, simplified);
    QFETCH(QString, traditional);
    QCOMPARE(fromGbk(CH_Functions::SimplifiedToTraditional(gbk(simplified))), traditional);
    QCOMPARE(fromBig5(CH_Functions::SimplifiedToBig5(gbk(simplified))), traditional);
}

void ChFunctionsTest::textWithoutChineseComesBackUnchanged_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("ASCII") << QByteArray("Hello, World! 0123456789 ~`@#$%^&*()_+-={}[]|\\:;\"'<>,.?/");
    QTest::newRow("tabs and spaces") << QByteArray(" \t a\tb  \t");
    QTest::newRow("CR LF") << QByteArray("line 1\r\nline 2\r\n\r\n");
    QTest::newRow("zero bytes") << QByteArray("a\0b\0\0c", 6);
}

void ChFunctionsTest::textWithoutChineseComesBackUnchanged()
{
    QFETCH(QByteArray, input);
    for (const Direction& d : kDirections)
        QCOMPARE(qbytes(d.convert(input.toStdString())), input);
}

// Over every character code page 936 holds: the script change never adds or
// drops a character, and applying it twice gives the same as once, but for
// the few characters that are at once a character of the source script and
// Taiwan's form of another (么 is simplified 麼 and Taiwan's 幺).
void ChFunctionsTest::everyCharacterStaysOneCharacter()
{
    struct Chain {
        Conversion convert;
        const char* once;
        const char* twice;
    };
    const std::map<QString, Chain> chains = {
        {QStringLiteral("幺"), {CH_Functions::SimplifiedToTraditional, "么", "麼"}},
        {QStringLiteral("苎"), {CH_Functions::SimplifiedToTraditional, "苧", "薴"}},
        {QStringLiteral("薴"), {CH_Functions::TraditionalToSimplified, "苧", "苎"}},
        {QStringLiteral("麼"), {CH_Functions::TraditionalToSimplified, "么", "幺"}},
        {QStringLiteral("麽"), {CH_Functions::TraditionalToSimplified, "么", "幺"}},
    };
    std::size_t chainsSeen = 0;
    for (char32_t c = 0x80; c < 0x10000; ++c) {
        if (!nls::holds(nls::CodePage::Gbk, c))
            continue;
        std::string in;
        nls::encode(nls::CodePage::Gbk, std::u32string_view(&c, 1), in);
        const QString character = fromGbk(in);
        for (Conversion convert : {CH_Functions::SimplifiedToTraditional, CH_Functions::TraditionalToSimplified}) {
            const std::string once = convert(in);
            const QString out = fromGbk(once);
            if (out.toUcs4().size() != 1)
                QFAIL(qPrintable(QStringLiteral("U+%1 became \"%2\"").arg(uint(c), 4, 16, QLatin1Char('0')).arg(out)));
            const QString twice = fromGbk(convert(once));
            const auto chain = chains.find(character);
            if (chain != chains.end() && chain->second.convert == convert) {
                QCOMPARE(out, QString::fromUtf8(chain->second.once));
                QCOMPARE(twice, QString::fromUtf8(chain->second.twice));
                ++chainsSeen;
            } else if (twice != out) {
                QFAIL(qPrintable(character + " became " + out + ", then " + twice));
            }
        }
    }
    QCOMPARE(chainsSeen, chains.size());
}

// Long texts are converted in pieces cut at line ends and other bytes no
// character spans; the pieces must not show in the result.
void ChFunctionsTest::longTextConvertsLikeItsLines()
{
    const std::string line = gbk(QString::fromUtf8("头发发展后来皇后面条，干部干净了解一目了然\r\n"));
    const std::string unbroken = gbk(QString::fromUtf8("头发发展后来皇后面条干部干净"));
    std::string text;
    while (text.size() < 300000)
        text += line;
    std::string noBoundary;
    while (noBoundary.size() < 200000)
        noBoundary += unbroken;
    for (const Direction& d : kDirections) {
        if (d.from != nls::CodePage::Gbk)
            continue;
        const std::string convertedLine = d.convert(line);
        std::string expected;
        for (std::size_t i = 0; i < text.size(); i += line.size())
            expected += convertedLine;
        QVERIFY(d.convert(text) == expected);

        const std::string convertedPiece = d.convert(unbroken);
        std::string expectedUnbroken;
        for (std::size_t i = 0; i < noBoundary.size(); i += unbroken.size())
            expectedUnbroken += convertedPiece;
        QVERIFY(d.convert(noBoundary) == expectedUnbroken);
    }
}

// Random bytes (invalid sequences, lone lead bytes, 0x80, 0xFF) give some
// text: every byte of it valid in the target code page, and the same text
// every time.
void ChFunctionsTest::anyBytesGiveTextValidInTheTargetPage()
{
    std::mt19937 random(20261215);
    for (int round = 0; round < 300; ++round) {
        std::string input(random() % 200, '\0');
        for (char& b : input)
            b = static_cast<char>(random() % 4 == 0 ? 0x80 + random() % 128 : random() % 256);
        for (const Direction& d : kDirections) {
            const std::string out = d.convert(input);
            QVERIFY(d.convert(input) == out);
            std::u32string decoded;
            nls::decode(d.to, out, decoded);
            QVERIFY2(decoded.find(U'\uFFFD') == std::u32string::npos, d.name);
            std::string again;
            nls::encode(d.to, decoded, again);
            QVERIFY2(again == out, d.name);
        }
    }
}

QTEST_APPLESS_MAIN(ChFunctionsTest)
#include "ch_functions.moc"
