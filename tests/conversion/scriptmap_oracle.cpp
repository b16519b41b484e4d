// The table-driven mapper against the plain reference mapper over the model
// that its tables were compiled from: they must agree on every phrase and on
// random text built from phrases, pieces of phrases and single characters.
#include "ChineseText.h"
#include "ReferenceMapper.h"
#include "ScriptModelFixture.h"
#include "nls/ClassicalForms.h"
#include "nls/ScriptMap.h"

#include <QtTest>

#include <map>
#include <random>

using namespace testtext;

namespace {

std::u32string fast(nls::Script target, std::u32string_view text, nls::Usage usage = nls::Usage::Modern)
{
    std::u32string out(text.size(), U'\0');
    nls::mapScript(target, text, out.data(), usage);
    return out;
}

// Random text of pieces of keys, lone characters that have several forms,
// and punctuation and line ends.
std::u32string randomText(std::mt19937& random, const std::vector<std::u32string>& keys,
                          const std::vector<char32_t>& ambiguous)
{
    std::u32string text;
    const int pieces = 1 + static_cast<int>(random() % 30);
    for (int p = 0; p < pieces; ++p) {
        const std::u32string& key = keys[random() % keys.size()];
        switch (random() % 5) {
        case 0: text += key; break;
        case 1: text += key.substr(random() % key.size()); break;
        case 2: text += key.substr(0, 1 + random() % key.size()); break;
        case 3: text += ambiguous[random() % ambiguous.size()]; break;
        default: {
            // Marks that part neighbours, and those that end a sentence in classical usage.
            static const std::u32string separators[] = {U"，", U" \r\n", U"？", U"；"};
            text += separators[random() % std::size(separators)];
            break;
        }
        }
    }
    return text;
}

std::vector<char32_t> ambiguousCharacters(const dictgen::DirectionModel& m)
{
    std::vector<char32_t> ambiguous;
    for (const auto& [c, forms] : m.forms)
        if (forms.size() > 1)
            ambiguous.push_back(c);
    std::sort(ambiguous.begin(), ambiguous.end());
    return ambiguous;
}

std::vector<std::u32string> phraseKeys(const dictgen::DirectionModel& m)
{
    std::vector<std::u32string> keys;
    for (const auto& [key, value] : m.phrases)
        keys.push_back(key);
    return keys;
}

} // namespace

class ScriptMapOracleTest : public QObject {
    Q_OBJECT

private slots:
    void everyPhraseAlone_data() { addScriptDirections(); }
    void everyPhraseAlone();
    void randomTextFromPhrases_data() { addScriptDirections(); }
    void randomTextFromPhrases();
    void everyPhraseInClassicalUsage();
    void everyWeighedPair();
    void randomClassicalText();
    void defaultKeepersKeepTheirDefault();
    void segmentation_data();
    void segmentation();
};

void ScriptMapOracleTest::everyPhraseAlone()
{
    QFETCH(nls::Script, target);
    const auto& m = directionModel(target);
    QVERIFY(m.phrases.size() > 40000);
    for (const auto& [key, value] : m.phrases) {
        const std::u32string expected = dictgen::referenceMap(m, key);
        if (fast(target, key) != expected)
            QFAIL(qPrintable(qstring(key) + " -> " + qstring(fast(target, key)) + ", expected " + qstring(expected)));
    }
}

void ScriptMapOracleTest::randomTextFromPhrases()
{
    QFETCH(nls::Script, target);
    const auto& m = directionModel(target);
    std::vector<std::u32string> keys = phraseKeys(m);
    const std::vector<std::u32string> pairs = contextPairs(m);
    keys.insert(keys.end(), pairs.begin(), pairs.end());
    std::sort(keys.begin(), keys.end());
    const std::vector<char32_t> ambiguous = ambiguousCharacters(m);

    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        const std::u32string text = randomText(random, keys, ambiguous);
        const std::u32string expected = dictgen::referenceMap(m, text);
        if (fast(target, text) != expected)
            QFAIL(qPrintable(qstring(text) + " -> " + qstring(fast(target, text)) + ", expected " + qstring(expected)));
    }
}

namespace {

// Empty where the fast mapper converts the text in classical usage as the
// reference does, else what differs.
QString classicalMismatch(const std::u32string& text)
{
    const std::u32string expected
        = dictgen::referenceMap(directionModel(nls::Script::Traditional), text, &classicalModel());
    const std::u32string got = fast(nls::Script::Traditional, text, nls::Usage::Classical);
    return got == expected ? QString() : qstring(text) + " -> " + qstring(got) + ", expected " + qstring(expected);
}

} // namespace

// A phrase decides how far verse may overrule the forms of the weighed
// characters it holds, so the tables must tell every such phrase's pairs.
void ScriptMapOracleTest::everyPhraseInClassicalUsage()
{
    for (const auto& [key, value] : directionModel(nls::Script::Traditional).phrases)
        QCOMPARE(classicalMismatch(key), QString());
}

// Each pair verse weighs a character by, alone, after a sentence's end and
// between marks: every entry of the classical tables, read in every place.
void ScriptMapOracleTest::everyWeighedPair()
{
    for (const auto* shifts : {&classicalModel().after, &classicalModel().before})
        for (const auto& [key, weights] : *shifts) {
            const std::u32string pair{static_cast<char32_t>(key >> 32), static_cast<char32_t>(key & 0xFFFFFFFF)};
            for (const std::u32string& text : {pair, U"，" + pair + U"？", U"是" + pair + U"也"})
                QCOMPARE(classicalMismatch(text), QString());
        }
}

// Classical usage: text of phrases, the pairs verse weighs characters by,
// and lone characters.
void ScriptMapOracleTest::randomClassicalText()
{
    const auto& m = directionModel(nls::Script::Traditional);
    const dictgen::ClassicalModel& classical = classicalModel();
    QVERIFY(classical.after.size() > 10000 && classical.before.size() > 10000);
    std::vector<std::u32string> keys = phraseKeys(m);
    for (const auto* shifts : {&classical.after, &classical.before})
        for (const auto& [pair, weights] : *shifts)
            keys.push_back({static_cast<char32_t>(pair >> 32), static_cast<char32_t>(pair & 0xFFFFFFFF)});
    std::sort(keys.begin(), keys.end());
    const std::vector<char32_t> ambiguous = ambiguousCharacters(m);

    std::mt19937 random(11);
    int differFromModern = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::u32string text = randomText(random, keys, ambiguous);
        const std::u32string expected = dictgen::referenceMap(m, text, &classical);
        const std::u32string got = fast(nls::Script::Traditional, text, nls::Usage::Classical);
        if (got != expected)
            QFAIL(qPrintable(qstring(text) + " -> " + qstring(got) + ", expected " + qstring(expected)));
        differFromModern += got != fast(nls::Script::Traditional, text);
    }
    // Classical usage does change the forms of such text.
    QVERIFY2(differFromModern > 1000, qPrintable(QString::number(differFromModern)));
}

// The weighed characters the table paths pass by as unweighed keep their
// default form, where no phrase covers them, beside every pair of
// neighbours verse knows for them, a sentence's start and none.
void ScriptMapOracleTest::defaultKeepersKeepTheirDefault()
{
    const dictgen::ClassicalModel& classical = classicalModel();
    std::map<char32_t, std::vector<char32_t>> before;
    std::map<char32_t, std::vector<char32_t>> after;
    for (const auto& [key, weights] : classical.after)
        before[static_cast<char32_t>(key & 0xFFFFFFFF)].push_back(static_cast<char32_t>(key >> 32));
    for (const auto& [key, weights] : classical.before)
        after[static_cast<char32_t>(key >> 32)].push_back(static_cast<char32_t>(key & 0xFFFFFFFF));
    int keepers = 0;
    for (char32_t c = 0x80; c < 0x10000; ++c) {
        if (!nls::weighingKeepsDefault(c))
            continue;
        ++keepers;
        const char32_t modern = fast(nls::Script::Traditional, std::u32string(1, c))[0];
        std::vector<char32_t> befores = before[c];
        befores.insert(befores.end(), {0, nls::detail::kSentenceStart});
        std::vector<char32_t> afters = after[c];
        afters.push_back(0);
        for (const char32_t b : befores)
            for (const char32_t a : afters) {
                const char32_t form = dictgen::classicalForm(classical, b, c, a, modern, false);
                if (form != 0 && form != modern)
                    QFAIL(qPrintable(qstring(std::u32string{b, c, a}) + " -> " + qstring(std::u32string(1, form))));
            }
    }
    QVERIFY2(keepers > 50, qPrintable(QString::number(keepers)));
}

void ScriptMapOracleTest::segmentation_data()
{
    QTest::addColumn<nls::Script>("target");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const auto t = nls::Script::Traditional;
    const auto s = nls::Script::Simplified;
    // Fewest segments first, then the longest last word: 被|发射, not 被发|射.
    QTest::newRow("被发射") << t << QString::fromUtf8("被发射") << QString::fromUtf8("被發射");
    QTest::newRow("披头散发") << t << QString::fromUtf8("披头散发") << QString::fromUtf8("披頭散髮");
    QTest::newRow("理发师") << t << QString::fromUtf8("理发师") << QString::fromUtf8("理髮師");
    QTest::newRow("出发了") << t << QString::fromUtf8("出发了") << QString::fromUtf8("出發了");
    QTest::newRow("一只手") << t << QString::fromUtf8("一只手") << QString::fromUtf8("一隻手");
    QTest::newRow("只有") << t << QString::fromUtf8("只有") << QString::fromUtf8("只有");
    QTest::newRow("台风台湾") << t << QString::fromUtf8("台风台湾") << QString::fromUtf8("颱風臺灣");
    QTest::newRow("关系联系系鞋带") << t << QString::fromUtf8("关系联系") << QString::fromUtf8("關係聯繫");
    QTest::newRow("头发 alone") << t << QString::fromUtf8("头发") << QString::fromUtf8("頭髮");
    QTest::newRow("乾隆") << s << QString::fromUtf8("乾隆皇帝") << QString::fromUtf8("乾隆皇帝");
    QTest::newRow("瞭解") << s << QString::fromUtf8("瞭解瞭望") << QString::fromUtf8("了解瞭望");
    QTest::newRow("著 both ways") << s << QString::fromUtf8("看著著名") << QString::fromUtf8("看着著名");
}

void ScriptMapOracleTest::segmentation()
{
    QFETCH(nls::Script, target);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(qstring(fast(target, utf32(input))), expected);
}

QTEST_APPLESS_MAIN(ScriptMapOracleTest)
#include "scriptmap_oracle.moc"
