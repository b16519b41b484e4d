// The table-driven fast path against the plain conversion chain: the same
// bytes out for every direction and usage, on text built from phrases and
// the pairs classical usage weighs, and on noise,
// where the result written over the text outruns or lags its input, and cut
// into pieces on threads as against whole.
#include "ChineseText.h"
#include "ClassicalFastTables.h"
#include "ConversionChain.h"
#include "FastPath.h"
#include "PhraseText.h"
#include "ScriptModelFixture.h"
#include "TextPieces.h"

#include <QtTest>

#include <random>

using namespace testtext;

namespace {

struct Direction {
    conversion::Route route;
    const conversion::detail::FastTable* table;
    nls::Usage usage = nls::Usage::Modern;

    std::string byChain(const std::string& bytes) const { return conversion::convertByChain(route, bytes, usage); }
};

const Direction kDirections[] = {
    {conversion::kSimplifiedToTraditional, &conversion::detail::kSimplifiedToTraditionalTable},
    {conversion::kTraditionalToSimplified, &conversion::detail::kTraditionalToSimplifiedTable},
    {conversion::kBig5ToSimplified, &conversion::detail::kBig5ToSimplifiedTable},
    {conversion::kSimplifiedToBig5, &conversion::detail::kSimplifiedToBig5Table},
    {conversion::kSimplifiedToTraditional,
     &conversion::detail::classicalFastTable(conversion::Direction::SimplifiedToTraditional), nls::Usage::Classical},
    {conversion::kSimplifiedToBig5, &conversion::detail::classicalFastTable(conversion::Direction::SimplifiedToBig5),
     nls::Usage::Classical},
};

std::vector<std::u32string> phraseKeys()
{
    std::vector<std::u32string> keys;
    for (const auto* d : {&scriptModel().toTraditional, &scriptModel().toSimplified}) {
        for (const auto& [key, value] : d->phrases)
            keys.push_back(key);
        const std::vector<std::u32string> pairs = contextPairs(*d);
        keys.insert(keys.end(), pairs.begin(), pairs.end());
    }
    for (const auto* weighed : {&classicalModel().after, &classicalModel().before})
        for (const auto& [pair, weights] : *weighed)
            keys.push_back({static_cast<char32_t>(pair >> 32), static_cast<char32_t>(pair & 0xFFFFFFFF)});
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Separators for phrase-built text, some of them bytes a text may be cut
// after; the zero character is written out, as a literal would end there.
const std::u32string kSeparators[]
    = {U"，", U"。", U" ", U"\r\n", U"a1", U"€", U"😀", std::u32string(1, U'\0'), U"(", U"?"};

std::string gbkRepeated(const char* utf8, std::size_t times)
{
    std::string text;
    for (const std::string once = gbk(QString::fromUtf8(utf8)); times > 0; --times)
        text += once;
    return text;
}

std::string oneDirectionFailed(const Direction& d, const std::string& bytes)
{
    return std::to_string(static_cast<int>(d.route.from)) + "/" + std::to_string(static_cast<int>(d.route.to)) + " on "
        + std::to_string(bytes.size()) + " bytes";
}

} // namespace

class FastPathOracleTest : public QObject {
    Q_OBJECT

private slots:
    void agreesOnTextBuiltFromPhrases();
    void agreesOnNoise();
    void agreesWhereTheResultOutrunsOrLagsTheInput_data();
    void agreesWhereTheResultOutrunsOrLagsTheInput();
    void piecesGiveTheSameAsOneThread();
    void largeTextsGiveTheSameOnAnyNumberOfThreads_data();
    void largeTextsGiveTheSameOnAnyNumberOfThreads();
};

void FastPathOracleTest::agreesOnTextBuiltFromPhrases()
{
    const std::vector<std::u32string> keys = phraseKeys();
    std::mt19937 random(11);
    for (int round = 0; round < 2000; ++round) {
        const std::u32string text = phraseText(random, keys, kSeparators);
        for (const Direction& d : kDirections) {
            std::string bytes;
            nls::encode(d.route.from, text, bytes);
            if (conversion::convertFast(d.route, *d.table, bytes) != d.byChain(bytes))
                QFAIL(qPrintable(qstring(text)));
        }
    }
}

void FastPathOracleTest::agreesOnNoise()
{
    std::mt19937 random(12);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes(random() % 64, '\0');
        for (char& b : bytes)
            b = static_cast<char>(random() % 3 == 0 ? random() % 0x80 : 0x80 + random() % 0x80);
        for (const Direction& d : kDirections)
            QVERIFY(conversion::convertFast(d.route, *d.table, bytes) == d.byChain(bytes));
    }
}

// The result is written over the text: one byte can become two (GBK's euro
// sign into BIG5), also inside a stretch; '?' for a character BIG5 lacks,
// invalid pairs and lone bytes leave the result behind the input; a run no
// safe place breaks outgrows the window a stretch reads again.
void FastPathOracleTest::agreesWhereTheResultOutrunsOrLagsTheInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const auto row = [](const char* name, const std::string& bytes) {
        QTest::newRow(name) << QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    };
    row("euro first", gbk(QString::fromUtf8("€头发发展")));
    row("euros between phrases", gbk(QString::fromUtf8("头发€€发展€皇后后来€")));
    row("euro ending a stretch", gbk(QString::fromUtf8("芒果干€佛前佛後語表甄")));
    row("euro last", gbk(QString::fromUtf8("后来发展€")));
    row("only euros", gbkRepeated("€", 3000));
    row("euros after characters BIG5 lacks", gbk(QString::fromUtf8("〇〇€发〇€€€€头发")));
    row("euros in a long text", gbkRepeated("皇后后来说头发€干杯，", 800));
    row("invalid pairs", std::string("\x81\x7f\xff\xff\x80\x80\xfe\x30").append(gbk(QString::fromUtf8("头发"))).append("\xa1"));
    row("lone lead byte last", gbk(QString::fromUtf8("皇后后来")).append("\x81"));
    row("invalid byte before a phrase", std::string("\xff").append(gbk(QString::fromUtf8("皇后后来"))));
    row("run longer than the window", gbkRepeated("头发发展后来皇后面条干部干净", 1200));
    row("run of one joined pair", gbkRepeated("后来", 6000));
}

void FastPathOracleTest::agreesWhereTheResultOutrunsOrLagsTheInput()
{
    QFETCH(QByteArray, bytes);
    for (const Direction& d : kDirections)
        QVERIFY2(conversion::convertFast(d.route, *d.table, bytes.toStdString(), 1) == d.byChain(bytes.toStdString()),
                 oneDirectionFailed(d, bytes.toStdString()).c_str());
}

// Cut into any number of pieces after every kind of byte no character
// spans, small texts come out as from one thread.
void FastPathOracleTest::piecesGiveTheSameAsOneThread()
{
    const std::vector<std::u32string> keys = phraseKeys();
    std::mt19937 random(13);
    for (int round = 0; round < 400; ++round) {
        const std::u32string text = phraseText(random, keys, kSeparators, 60);
        for (const Direction& d : kDirections) {
            std::string bytes;
            nls::encode(d.route.from, text, bytes);
            const std::string whole = conversion::convertFast(d.route, *d.table, bytes, 1);
            for (std::size_t pieces = 2; pieces <= 9; pieces += 7)
                if (conversion::convertInPieces(d.route, *d.table, bytes, pieces) != whole)
                    QFAIL(qPrintable(qstring(text)));
        }
    }
}

void FastPathOracleTest::largeTextsGiveTheSameOnAnyNumberOfThreads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const std::size_t threshold = 2 * conversion::kMinPieceBytes; // two pieces from here on
    const std::string line = gbk(QString::fromUtf8("头发发展后来皇后面条，干部干净了解一目了然。\r\n"));
    const auto row = [](const char* name, std::string bytes) {
        QTest::newRow(name) << QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    };
    const auto lines = [&](std::size_t size) {
        std::string text;
        while (text.size() < size)
            text += line;
        return text;
    };
    row("just under the threshold", lines(threshold).substr(0, threshold - 1));
    row("just over the threshold", lines(threshold + line.size()));
    row("a euro in the middle", lines(threshold).append(gbk(QString::fromUtf8("€"))).append(lines(threshold)));
    const char* unbroken = "头发发展后来皇后面条干部干净";
    row("one place to cut", gbkRepeated(unbroken, threshold / 60).append("\n").append(gbkRepeated(unbroken, threshold / 30)));
}

void FastPathOracleTest::largeTextsGiveTheSameOnAnyNumberOfThreads()
{
    QFETCH(QByteArray, bytes);
    for (const Direction& d : kDirections) {
        const std::string one = conversion::convertFast(d.route, *d.table, bytes.toStdString(), 1);
        for (unsigned threads : {2u, 3u, 8u})
            QVERIFY2(conversion::convertFast(d.route, *d.table, bytes.toStdString(), threads) == one,
                     oneDirectionFailed(d, bytes.toStdString()).c_str());
    }
}

QTEST_APPLESS_MAIN(FastPathOracleTest)
#include "fastpath_oracle.moc"
