// The table-driven fast path against the plain conversion chain: the same
// bytes out for every direction, on text built from phrases and on noise.
#include "ChineseText.h"
#include "ConversionChain.h"
#include "FastPath.h"
#include "PhraseText.h"
#include "ScriptModelFixture.h"

#include <QtTest>

#include <random>

using namespace testtext;

namespace {

struct Direction {
    conversion::Route route;
    const conversion::detail::FastTable* table;
};

const Direction kDirections[] = {
    {conversion::kSimplifiedToTraditional, &conversion::detail::kSimplifiedToTraditionalTable},
    {conversion::kTraditionalToSimplified, &conversion::detail::kTraditionalToSimplifiedTable},
    {conversion::kBig5ToSimplified, &conversion::detail::kBig5ToSimplifiedTable},
    {conversion::kSimplifiedToBig5, &conversion::detail::kSimplifiedToBig5Table},
};

std::vector<std::u32string> phraseKeys()
{
    std::vector<std::u32string> keys;
    for (const auto* d : {&scriptModel().toTraditional, &scriptModel().toSimplified})
        for (const auto& [key, value] : d->phrases)
            keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

class FastPathOracleTest : public QObject {
    Q_OBJECT

private slots:
    void agreesOnTextBuiltFromPhrases();
    void agreesOnNoise();
};

void FastPathOracleTest::agreesOnTextBuiltFromPhrases()
{
    const std::vector<std::u32string> keys = phraseKeys();
    std::mt19937 random(11);
    const std::u32string separators[] = {U"，", U"。", U" ", U"\r\n", U"a1", U"€", U"😀"};
    for (int round = 0; round < 2000; ++round) {
        const std::u32string text = phraseText(random, keys, separators);
        for (const Direction& d : kDirections) {
            std::string bytes;
            nls::encode(d.route.from, text, bytes);
            if (conversion::convertFast(d.route, *d.table, bytes) != conversion::convertByChain(d.route, bytes))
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
            QVERIFY(conversion::convertFast(d.route, *d.table, bytes) == conversion::convertByChain(d.route, bytes));
    }
}

QTEST_APPLESS_MAIN(FastPathOracleTest)
#include "fastpath_oracle.moc"
