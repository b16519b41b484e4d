// The usage a text is judged to read in: the same from its characters and
// from its bytes in every encoding, and only its start decides.
#include "ChineseText.h"
#include "TextUsage.h"

#include <QtTest>

using conversion::TextEncoding;
using namespace testtext;

Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(nls::Usage)

namespace {

const QString kVerse = QStringLiteral("岁寒弗改怜高柏，舒卷无机爱白云。伊余本好道，执善长虑失。\n");
const QString kModern = QStringLiteral("如果指定了该选项，程序将在退出之前把所有缓冲的数据写入磁盘。\n");

// An option list with a Han character a line: too few to outweigh the verse
// after it, were the whole text weighed.
QString optionList(int lines)
{
    QString text;
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("  --option-%1   the value of option %1, described at length in its own section: 值\n")
                    .arg(i);
    return text;
}

} // namespace

class TextUsageTest : public QObject {
    Q_OBJECT

private slots:
    void judgesTheStartAlikeInEveryEncoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<nls::Usage>("usage");
        // Lines of about ninety characters: the list is longer than the start judged.
        const int lines = int(conversion::kJudgedCharacters) / 80;
        QTest::newRow("verse") << kVerse.repeated(20) << nls::Usage::Classical;
        QTest::newRow("modern prose") << kModern.repeated(20) << nls::Usage::Modern;
        QTest::newRow("verse after the start") << optionList(lines) + kVerse.repeated(200) << nls::Usage::Modern;
        QTest::newRow("verse at the start") << kVerse.repeated(200) + kModern.repeated(2000) << nls::Usage::Classical;
    }

    void judgesTheStartAlikeInEveryEncoding()
    {
        QFETCH(QString, text);
        QFETCH(nls::Usage, usage);
        const std::u32string characters = utf32(text);
        QCOMPARE(conversion::usageOf(characters), usage);
        for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Gbk, TextEncoding::Gb18030,
                                            TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
            std::string bytes;
            conversion::encodeText(encoding, characters, bytes);
            QCOMPARE(conversion::usageOf(encoding, bytes), usage);
        }
    }
};

QTEST_MAIN(TextUsageTest)
#include "text_usage.moc"
