// The conversions on Unicode text against the conversions on code-page bytes:
// the same characters for every text the code pages hold (each code page's
// whole repertoire, and text built from phrases), and what becomes of the
// characters they lack. Their table paths against the plain script change on
// runs of characters, on characters and on UTF-8 bytes.
#include "ByteConversion.h"
#include "CH_Functions.h"
#include "ChineseText.h"
#include "FastPath.h"
#include "ModernSentences.h"
#include "PhraseText.h"
#include "ScriptModelFixture.h"
#include "ScriptRuns.h"
#include "TextUsage.h"
#include "UnicodeConversion.h"
#include "Unwritable.h"
#include "Utf8CharacterConversion.h"
#include "Utf8Conversion.h"
#include "nls/Utf8.h"

#include <QtTest>

#include <random>

using namespace testtext;
using conversion::Direction;
using nls::CodePage;

namespace {

struct ByteRoute {
    Direction direction;
    std::string (*convert)(std::string);
    CodePage from;
    CodePage to;
};

const ByteRoute kRoutes[] = {
    {Direction::SimplifiedToTraditional, CH_Functions::SimplifiedToTraditional, CodePage::Gbk, CodePage::Gbk},
    {Direction::TraditionalToSimplified, CH_Functions::TraditionalToSimplified, CodePage::Gbk, CodePage::Gbk},
    {Direction::Big5ToSimplified, CH_Functions::Big5ToSimplified, CodePage::Big5, CodePage::Gbk},
    {Direction::SimplifiedToBig5, CH_Functions::SimplifiedToBig5, CodePage::Gbk, CodePage::Big5},
};

std::u32string byBytes(const ByteRoute& route, std::u32string_view text)
{
    std::string bytes;
    nls::encode(route.from, text, bytes);
    std::u32string out;
    nls::decode(route.to, route.convert(std::move(bytes)), out);
    return out;
}

std::u32string byCharacters(Direction direction, std::u32string text, nls::Usage usage = nls::Usage::Modern)
{
    conversion::convert(direction, text, usage);
    return text;
}

bool heldByBoth(char32_t c) { return nls::holds(CodePage::Gbk, c) && nls::holds(CodePage::Big5, c); }

// The first character where the two differ, for the failure message.
QString firstDifference(std::u32string_view expected, std::u32string_view actual)
{
    std::size_t i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i])
        ++i;
    return QStringLiteral("at %1 of %2: expected %3, got %4")
        .arg(i)
        .arg(expected.size())
        .arg(qstring(expected.substr(i, 8)), qstring(actual.substr(i, 8)));
}

std::vector<std::u32string> phrasesOfHeldCharacters()
{
    std::vector<std::u32string> keys;
    for (const auto* d : {&scriptModel().toTraditional, &scriptModel().toSimplified})
        for (const auto& [key, value] : d->phrases)
            if (std::ranges::all_of(key, heldByBoth))
                keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Characters that leave the table's loop or stand apart: ASCII, the euro
// (one byte in GBK), what only one code page holds, what neither holds,
// beyond the BMP, U+FFFD, a combining mark, the end of the BMP, the
// smallest two-byte character in UTF-8, a surrogate code point.
const std::u32string kOddCharacters[] = {
    U"a",      U"€",  U"‧", U"é",      U"·",      U"😀", U"𠮷", U"\uFFFD",
    U"\u0301", U"ǎ", U"，", U"\uFFFF", U"\u0080", U"。", std::u32string(1, char32_t{0xD800}),
};

// Ill-formed UTF-8: cut-off sequences, a byte that never starts one, a
// continuation byte alone, a surrogate, overlong forms, beyond U+10FFFF.
const std::string kIllFormed[] = {
    "\xE4\xB8", "\xFF", "\x80", "\xED\xA0\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xF4\x90\x80\x80", "\xF0\x9F\x98",
};

std::u32string byScriptRuns(Direction direction, std::u32string text)
{
    std::u32string out(text.size(), U'\0');
    conversion::convertByScriptRuns(direction, text.data(), text.size(), out.data());
    return out;
}

// Phrase-built text with the odd characters among its separators, so that
// they meet phrases at their edges.
std::vector<std::u32string> mixedTexts(int count)
{
    const std::vector<std::u32string> keys = phrasesOfHeldCharacters();
    std::mt19937 random(15);
    std::vector<std::u32string> texts;
    for (int k = 0; k < count; ++k)
        texts.push_back(phraseText(random, keys, kOddCharacters));
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(Direction)
Q_DECLARE_METATYPE(conversion::TextEncoding)

class UnicodeConversionTest : public QObject {
    Q_OBJECT

private slots:
    void equalsTheBytesOnTheRepertoire_data();
    void equalsTheBytesOnTheRepertoire();
    void equalsTheBytesOnTextBuiltFromPhrases();
    void keepsWhatTheCodePagesLack_data();
    void keepsWhatTheCodePagesLack();
    void tableEqualsTheScriptRuns();
    void findsWhatCannotBeWritten_data();
    void findsWhatCannotBeWritten();
    void convertsAsItFindsWhatCannotBeWritten();
    void equalsTheBytesOnAnyBytes();
    void utf8EqualsCharacterByCharacter();
    void classicalUsageEqualsTheBytes();
    void classicalUsageEqualsTheScriptRunsBesideOddCharacters();
    void modernTextTakesModernForms_data();
    void modernTextTakesModernForms();
    void keepsPhrasesInStretchesOfAnyLength_data();
    void keepsPhrasesInStretchesOfAnyLength();
};

void UnicodeConversionTest::equalsTheBytesOnTheRepertoire_data()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<int>("page");
    const char* const names[] = {"s2t", "t2s", "b2s", "s2b"};
    for (int route = 0; route < 4; ++route) {
        QTest::addRow("%s, GBK's characters", names[route]) << route << int(CodePage::Gbk);
        QTest::addRow("%s, BIG5's characters", names[route]) << route << int(CodePage::Big5);
    }
}

// Every character the code page holds, in code order, so neighbours form
// phrases too. Of BIG5's, those GBK holds as well: the way on bytes loses
// the others in GBK (see keepsWhatTheCodePagesLack).
void UnicodeConversionTest::equalsTheBytesOnTheRepertoire()
{
    QFETCH(int, route);
    QFETCH(int, page);
    const ByteRoute& r = kRoutes[route];
    std::u32string text;
    for (char32_t c = 0x20; c < 0x10000; ++c) {
        if (nls::holds(static_cast<CodePage>(page), c) && nls::holds(CodePage::Gbk, c))
            text.push_back(c);
    }
    QVERIFY(text.size() > 13000);
    const std::u32string expected = byBytes(r, text);
    const std::u32string actual = byCharacters(r.direction, text);
    QVERIFY2(actual == expected, qPrintable(firstDifference(expected, actual)));
}

void UnicodeConversionTest::equalsTheBytesOnTextBuiltFromPhrases()
{
    const std::vector<std::u32string> keys = phrasesOfHeldCharacters();
    QVERIFY(keys.size() > 1000);
    std::mt19937 random(14);
    const std::u32string separators[] = {U"，", U"。", U" ", U"\r\n", U"a1", U"「」"};
    for (int round = 0; round < 2000; ++round) {
        const std::u32string text = phraseText(random, keys, separators);
        for (const ByteRoute& r : kRoutes) {
            const std::u32string expected = byBytes(r, text);
            const std::u32string actual = byCharacters(r.direction, text);
            QVERIFY2(actual == expected, qPrintable(qstring(text) + ": " + firstDifference(expected, actual)));
            std::string utf8;
            nls::utf8::encode(text, utf8);
            std::size_t invalid = 0;
            conversion::Utf8Conversion utf8Conversion(r.direction);
            const std::string_view converted = utf8Conversion.convert(utf8, invalid);
            std::u32string back;
            nls::utf8::decode(converted, back);
            QVERIFY2(back == expected, qPrintable(qstring(text) + ": " + firstDifference(expected, back)));
            QCOMPARE(invalid, std::size_t{0});
        }
    }
}

void UnicodeConversionTest::keepsWhatTheCodePagesLack_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // ‧ (U+2027) is in BIG5 only; 😀 and 𠮷 in neither; é in GBK only, and
    // BIG5's best fit for it is e.
    QTest::newRow("s2t keeps what GBK lacks") << Direction::SimplifiedToTraditional << "头发‧😀𠮷\u0301"
                                              << "頭髮‧😀𠮷\u0301";
    QTest::newRow("t2s keeps what GBK lacks") << Direction::TraditionalToSimplified << "‧頭髮😀" << "‧头发😀";
    QTest::newRow("b2s keeps what BIG5 holds") << Direction::Big5ToSimplified << "頭髮‧發展" << "头发‧发展";
    QTest::newRow("b2s: what BIG5 lacks is ?") << Direction::Big5ToSimplified << "頭髮😀é" << "头发?e";
    QTest::newRow("s2b keeps what BIG5 holds") << Direction::SimplifiedToBig5 << "头发‧发展" << "頭髮‧發展";
    QTest::newRow("s2b: what BIG5 lacks is ?") << Direction::SimplifiedToBig5 << "头发😀𠮷" << "頭髮??";
    QTest::newRow("invalid text as it is") << Direction::SimplifiedToTraditional << "\uFFFD发" << "\uFFFD發";
}

void UnicodeConversionTest::keepsWhatTheCodePagesLack()
{
    QFETCH(Direction, direction);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(qstring(byCharacters(direction, utf32(text))), expected);
}

void UnicodeConversionTest::findsWhatCannotBeWritten_data()
{
    using conversion::TextEncoding;
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<TextEncoding>("to");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<uint>("character");
    QTest::newRow("s2t into UTF-8 loses none") << Direction::SimplifiedToTraditional << TextEncoding::Utf8
                                               << "头发😀𠮷é" << 0 << -1 << 0u;
    QTest::newRow("s2t into GBK loses none") << Direction::SimplifiedToTraditional << TextEncoding::Gbk
                                             << "头发😀ǹ" << 0 << -1 << 0u;
    QTest::newRow("t2s into BIG5: simplified forms") << Direction::TraditionalToSimplified << TextEncoding::Big5
                                                     << "中頭髮" << 2 << 1 << 0x5934u;
    QTest::newRow("b2s: before the script change") << Direction::Big5ToSimplified << TextEncoding::Utf8
                                                   << "頭髮😀é" << 2 << 2 << 0x1F600u;
    QTest::newRow("s2b: after the script change") << Direction::SimplifiedToBig5 << TextEncoding::Utf8
                                                  << "头䶮发𠮷" << 2 << 1 << 0x4DAEu;
    QTest::newRow("s2b into BIG5, a best fit") << Direction::SimplifiedToBig5 << TextEncoding::Big5 << "头发ä"
                                               << 1 << 2 << 0xE4u;
    QTest::newRow("invalid input is no loss") << Direction::SimplifiedToBig5 << TextEncoding::Big5 << "\uFFFD头"
                                              << 0 << -1 << 0u;
}

void UnicodeConversionTest::findsWhatCannotBeWritten()
{
    using conversion::TextEncoding;
    QFETCH(Direction, direction);
    QFETCH(TextEncoding, to);
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(int, first);
    QFETCH(uint, character);
    const std::u32string characters = utf32(text);
    std::u32string out(characters.size(), U'\0');
    const conversion::Unwritable found = conversion::convertFindingUnwritable(
        direction, to, characters.data(), characters.size(), out.data(), nls::Usage::Modern);
    QCOMPARE(found.count, std::size_t(count));
    QCOMPARE(found.first, first < 0 ? std::string::npos : std::size_t(first));
    QCOMPARE(uint(found.character), character);
}

// What it writes is what the conversion writes, in both usages.
void UnicodeConversionTest::convertsAsItFindsWhatCannotBeWritten()
{
    for (const std::u32string& text : mixedTexts(300)) {
        for (const ByteRoute& r : kRoutes) {
            for (const nls::Usage usage : {nls::Usage::Modern, nls::Usage::Classical}) {
                std::u32string expected(text.size(), U'\0');
                conversion::convert(r.direction, text.data(), text.size(), expected.data(), usage);
                std::u32string actual(text.size(), U'\0');
                conversion::convertFindingUnwritable(r.direction, conversion::TextEncoding::Big5, text.data(),
                                                     text.size(), actual.data(), usage);
                QVERIFY2(actual == expected, qPrintable(qstring(text) + ": " + firstDifference(expected, actual)));
            }
        }
    }
}

void UnicodeConversionTest::tableEqualsTheScriptRuns()
{
    for (const std::u32string& text : mixedTexts(1500)) {
        for (const ByteRoute& r : kRoutes) {
            const std::u32string expected = byScriptRuns(r.direction, text);
            const std::u32string actual = byCharacters(r.direction, text);
            QVERIFY2(actual == expected, qPrintable(qstring(text) + ": " + firstDifference(expected, actual)));
        }
    }
}

// Any bytes, read in the code page a direction's bytes come in, converted
// and written in the one they go out in: what the conversion on bytes that
// byteConversion names for those encodings gives, invalid sequences and
// characters one code page lacks included. It names none for others.
void UnicodeConversionTest::equalsTheBytesOnAnyBytes()
{
    using conversion::TextEncoding;
    const auto encoding = [](CodePage page) { return page == CodePage::Gbk ? TextEncoding::Gbk : TextEncoding::Big5; };
    std::mt19937 random(17);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes(random() % 64, '\0');
        for (char& b : bytes)
            b = static_cast<char>(random() % 4 == 0 ? random() % 0x80 : 0x80 + random() % 0x80);
        for (const ByteRoute& r : kRoutes) {
            const auto onBytes = conversion::byteConversion(r.direction, encoding(r.from), encoding(r.to));
            QVERIFY(onBytes);
            std::u32string characters;
            nls::decode(r.from, bytes, characters);
            std::string expected;
            nls::encode(r.to, byCharacters(r.direction, characters), expected);
            // In the room the conversion is given: twice the bytes.
            std::string converted = bytes;
            converted.resize(2 * bytes.size());
            converted.resize(conversion::convertFastInPlace(*onBytes->route, *onBytes->table, converted.data(),
                                                            bytes.size(), converted.size()));
            QVERIFY2(converted == expected, qPrintable(QByteArray::fromStdString(bytes).toHex()));
        }
    }
    for (const ByteRoute& r : kRoutes) {
        for (const TextEncoding to : {TextEncoding::Utf8, TextEncoding::Gb18030, encoding(r.from == CodePage::Gbk ? CodePage::Big5 : CodePage::Gbk)}) {
            if (to != encoding(r.to))
                QVERIFY(!conversion::byteConversion(r.direction, encoding(r.from), to));
        }
        QVERIFY(!conversion::byteConversion(r.direction, TextEncoding::Utf8, encoding(r.to)));
    }
}

// Well-formed text, and the same with ill-formed sequences put in at random
// places: the same bytes and the same count of them as decoding, converting
// and encoding.
void UnicodeConversionTest::utf8EqualsCharacterByCharacter()
{
    std::mt19937 random(16);
    for (const std::u32string& text : mixedTexts(1500)) {
        std::string utf8;
        nls::utf8::encode(text, utf8);
        for (int k = random() % 4; k > 0; --k)
            utf8.insert(random() % (utf8.size() + 1), kIllFormed[random() % std::size(kIllFormed)]);
        for (const ByteRoute& r : kRoutes) {
            std::u32string characters;
            const std::size_t expectedInvalid = nls::utf8::decode(utf8, characters);
            std::string expected;
            nls::utf8::encode(byCharacters(r.direction, characters), expected);
            std::size_t invalid = 0;
            conversion::Utf8Conversion conversion(r.direction);
            const std::string_view actual = conversion.convert(utf8, invalid);
            QVERIFY2(actual == expected, qPrintable(QString::fromStdString(utf8)));
            QCOMPARE(invalid, expectedInvalid);
        }
    }
}

void UnicodeConversionTest::modernTextTakesModernForms_data()
{
    addModernSentenceRows();
}

// On characters in the usage they are judged to read in, and on UTF-8 bytes.
void UnicodeConversionTest::modernTextTakesModernForms()
{
    QFETCH(QString, simplified);
    QFETCH(QString, traditional);
    std::u32string characters = utf32(simplified);
    conversion::convert(Direction::SimplifiedToTraditional, characters, conversion::usageOf(characters));
    QCOMPARE(qstring(characters), traditional);
    conversion::Utf8Conversion utf8(Direction::SimplifiedToTraditional);
    const std::string bytes = simplified.toStdString();
    std::size_t invalid = 0;
    const std::string_view converted = utf8.convert(bytes, invalid);
    QCOMPARE(QString::fromUtf8(converted.data(), qsizetype(converted.size())), traditional);
}

// Classical usage on characters, on code-page bytes and on the plain script
// runs gives the same text; towards simplified script it changes nothing.
void UnicodeConversionTest::classicalUsageEqualsTheBytes()
{
    const ByteRoute classicalRoutes[] = {
        {Direction::SimplifiedToTraditional, CH_Functions::SimplifiedToTraditionalClassical, CodePage::Gbk, CodePage::Gbk},
        {Direction::SimplifiedToBig5, CH_Functions::SimplifiedToBig5Classical, CodePage::Gbk, CodePage::Big5},
    };
    std::vector<std::u32string> keys = phrasesOfHeldCharacters();
    for (const auto& [pair, weights] : classicalModel().after)
        if (heldByBoth(static_cast<char32_t>(pair >> 32)) && heldByBoth(static_cast<char32_t>(pair & 0xFFFFFFFF)))
            keys.push_back({static_cast<char32_t>(pair >> 32), static_cast<char32_t>(pair & 0xFFFFFFFF)});
    std::sort(keys.begin(), keys.end());
    std::mt19937 random(16);
    const std::u32string separators[] = {U"，", U"。", U" ", U"\r\n", U"a1"};
    int differFromModern = 0;
    for (int round = 0; round < 500; ++round) {
        const std::u32string text = phraseText(random, keys, separators);
        for (const ByteRoute& r : classicalRoutes) {
            std::u32string actual = text;
            conversion::convert(r.direction, actual, nls::Usage::Classical);
            std::u32string runs(text.size(), U'\0');
            std::u32string work = text;
            conversion::convertByScriptRuns(r.direction, work.data(), work.size(), runs.data(), nls::Usage::Classical);
            QVERIFY2(actual == runs, qPrintable(qstring(text) + ": " + firstDifference(runs, actual)));
            const std::u32string expected = byBytes(r, text);
            QVERIFY2(actual == expected, qPrintable(qstring(text) + ": " + firstDifference(expected, actual)));
            differFromModern += actual != byCharacters(r.direction, text);
        }
        for (Direction d : {Direction::TraditionalToSimplified, Direction::Big5ToSimplified}) {
            std::u32string classical = text;
            conversion::convert(d, classical, nls::Usage::Classical);
            QVERIFY(classical == byCharacters(d, text));
        }
    }
    QVERIFY2(differFromModern > 300, qPrintable(QString::number(differFromModern)));
}

// The weighed characters read their neighbours: beside characters the
// script change passes by, ASCII, the ends of the text and ill-formed UTF-8,
// the table paths on characters and on UTF-8 weigh them as the script runs do.
void UnicodeConversionTest::classicalUsageEqualsTheScriptRunsBesideOddCharacters()
{
    std::vector<std::u32string> keys;
    for (const auto* weighed : {&classicalModel().after, &classicalModel().before})
        for (const auto& [pair, weights] : *weighed)
            keys.push_back({static_cast<char32_t>(pair >> 32), static_cast<char32_t>(pair & 0xFFFFFFFF)});
    const std::vector<std::u32string> phrases = phrasesOfHeldCharacters();
    keys.insert(keys.end(), phrases.begin(), phrases.end());
    std::sort(keys.begin(), keys.end());
    std::vector<std::u32string> separators(std::begin(kOddCharacters), std::end(kOddCharacters));
    separators.insert(separators.end(), {U"\n", U"？", U"", U""});
    std::mt19937 random(18);
    for (int round = 0; round < 1500; ++round) {
        const std::u32string text = phraseText(random, keys, separators);
        for (const Direction d : {Direction::SimplifiedToTraditional, Direction::SimplifiedToBig5}) {
            std::u32string work = text;
            std::u32string expected(text.size(), U'\0');
            conversion::convertByScriptRuns(d, work.data(), work.size(), expected.data(), nls::Usage::Classical);
            std::u32string actual = text;
            conversion::convert(d, actual, nls::Usage::Classical);
            QVERIFY2(actual == expected, qPrintable(qstring(text) + ": " + firstDifference(expected, actual)));

            std::string utf8;
            nls::utf8::encode(text, utf8);
            if (round % 2 == 1)
                utf8.insert(random() % (utf8.size() + 1), kIllFormed[random() % std::size(kIllFormed)]);
            std::u32string characters;
            nls::utf8::decode(utf8, characters);
            std::string expectedUtf8;
            nls::utf8::encode(byCharacters(d, characters, nls::Usage::Classical), expectedUtf8);
            std::string converted(3 * utf8.size() + 1, '\0');
            std::size_t invalid = 0;
            converted.resize(
                conversion::Utf8CharacterConversion(d, utf8, converted.data(), nls::Usage::Classical).run(invalid));
            QVERIFY2(converted == expectedUtf8, qPrintable(QString::fromStdString(utf8)));
        }
    }
}

void UnicodeConversionTest::keepsPhrasesInStretchesOfAnyLength_data()
{
    QTest::addColumn<int>("repeats");
    QTest::newRow("short") << 10;
    QTest::newRow("longer than a stretch is segmented at once") << 100000;
}

// 头发 is 頭髮 as a phrase, but 发 alone is 發: a stretch of phrase-linked
// characters far longer than the script change segments at once is cut only
// between words, on characters and on bytes alike.
void UnicodeConversionTest::keepsPhrasesInStretchesOfAnyLength()
{
    QFETCH(int, repeats);
    std::u32string text;
    std::u32string expected;
    for (int i = 0; i < repeats; ++i) {
        text += U"头发";
        expected += U"頭髮";
    }
    std::u32string converted = text;
    conversion::convert(Direction::SimplifiedToTraditional, converted);
    QVERIFY(converted == expected);
    QVERIFY(CH_Functions::SimplifiedToTraditional(gbk(QString::fromStdU32String(text)))
            == gbk(QString::fromStdU32String(expected)));
}

QTEST_APPLESS_MAIN(UnicodeConversionTest)
#include "unicode_conversion.moc"
