// Where no phrase settles a character with several traditional forms, its
// neighbours do: as classical verse writes it beside them, unless modern
// words write the default there. The rows come from Song poems and modern
// Taiwan text that the model is not trained on.
#include "ChineseText.h"
#include "ScriptModelFixture.h"
#include "nls/ScriptMap.h"

#include <QtTest>

#include <algorithm>

using namespace testtext;

namespace {

QString toTraditional(const QString& text)
{
    const std::u32string in = utf32(text);
    std::u32string out(in.size(), U'\0');
    nls::mapScript(nls::Script::Traditional, in, out.data());
    return qstring(out);
}

} // namespace

class ScriptMapContextTest : public QObject {
    Q_OBJECT

private slots:
    void contextDecides_data();
    void contextDecides();
    void learntPairsOnlyChooseAmongForms();
    void charactersWithOneFormKeepIt();
};

void ScriptMapContextTest::contextDecides_data()
{
    QTest::addColumn<QString>("simplified");
    QTest::addColumn<QString>("traditional");
    auto row = [](const char* name, const char* simplified, const char* traditional) {
        QTest::newRow(name) << QString::fromUtf8(simplified) << QString::fromUtf8(traditional);
    };
    // Classical: the verse's usage where the default is the modern one.
    row("云 says", "异乡虽云乐，不如反故岑。", "異鄉雖云樂，不如反故岑。");
    row("谁云", "君自平生多与点，谁云一语始知然。", "君自平生多與點，誰云一語始知然。");
    row("余 I", "余亦存丘壑，相期作耦耕。", "余亦存丘壑，相期作耦耕。");
    row("饥 hungry", "饥鹤啄梅花，风吹酒波起。", "饑鶴啄梅花，風吹酒波起。");
    row("系 tie", "撞著问津人，万劫系驴橛。", "撞著問津人，萬劫繫驢橛。");
    row("干 dry", "寒具油干火已新，流觞水暖酒初醺。", "寒具油乾火已新，流觴水暖酒初醺。");
    row("钟 bell", "吟罢凭栏久，遥天起暮钟。", "吟罷憑欄久，遙天起暮鐘。");
    row("几 table", "聱牙拊几悔南渡，和泪挑灯编北盟。", "聱牙拊几悔南渡，和淚挑燈編北盟。");
    row("占 possess", "纤纤圆实占芳春，得自侯门胜楚珍。", "纖纖圓實占芳春，得自侯門勝楚珍。");
    row("咨 sigh", "凛凛羞侠气，悠悠但咨嗟。", "凜凜羞俠氣，悠悠但咨嗟。");
    row("a name's rare form is not verse's", "澄江静如练", "澄江靜如練");
    // Modern: the verse writes 箇, 巖, 髮 beside these neighbours; modern words do not.
    row("两个", "两个男人手拉手", "兩個男人手拉手");
    row("个人", "个人电脑", "個人電腦");
    row("岩石", "岩石", "岩石");
    row("发青", "脸色发青", "臉色發青");
    row("开发人员", "开发人员", "開發人員");
    row("放松", "放松一笑", "放鬆一笑");
    // Phrases still win over the verse's usage.
    row("台风", "台风", "颱風");
    row("香烟", "香烟", "香菸");
    row("回旋镖", "回旋镖", "迴旋鏢");
}

void ScriptMapContextTest::contextDecides()
{
    QFETCH(QString, simplified);
    QFETCH(QString, traditional);
    QCOMPARE(toTraditional(simplified), traditional);
}

// A learnt pair names a character with several forms, and one of them.
void ScriptMapContextTest::learntPairsOnlyChooseAmongForms()
{
    for (nls::Script target : {nls::Script::Traditional, nls::Script::Simplified}) {
        const auto& m = directionModel(target);
        for (const auto& [learnt, characterOf] :
             {std::pair{&m.formAfter, +[](std::uint64_t p) { return static_cast<char32_t>(p & 0xFFFFFFFF); }},
              std::pair{&m.formBefore, +[](std::uint64_t p) { return static_cast<char32_t>(p >> 32); }}}) {
            for (const auto& [pair, form] : *learnt) {
                const char32_t c = characterOf(pair);
                const auto& forms = m.forms.at(c);
                QVERIFY(forms.size() > 1);
                QVERIFY(std::find(forms.begin(), forms.end(), form) != forms.end());
                QVERIFY(form != m.defaultForm(c));
            }
        }
    }
    QVERIFY(directionModel(nls::Script::Traditional).formAfter.size() > 1000);
}

// Beside every neighbour the model learnt a context for, a character with
// one form still takes that form.
void ScriptMapContextTest::charactersWithOneFormKeepIt()
{
    for (nls::Script target : {nls::Script::Traditional, nls::Script::Simplified}) {
        const auto& m = directionModel(target);
        for (const std::u32string& pair : contextPairs(m)) {
            std::u32string out(2, U'\0');
            nls::mapScript(target, pair, out.data());
            for (std::size_t i = 0; i < 2; ++i)
                if (!m.ambiguous(pair[i]) && out[i] != m.defaultForm(pair[i]))
                    QFAIL(qPrintable(qstring(pair) + " -> " + qstring(out)));
        }
    }
}

QTEST_APPLESS_MAIN(ScriptMapContextTest)
#include "scriptmap_context.moc"
