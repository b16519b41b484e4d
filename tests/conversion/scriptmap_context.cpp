// Where no phrase settles a character with several traditional forms, its
// neighbours do: in modern usage as the phrases write it beside them, in
// classical usage as verse's counts weigh it by both its neighbours. The
// verse rows come from Song poems the model is not trained on.
#include "ChineseText.h"
#include "ModernSentences.h"
#include "ScriptModelFixture.h"
#include "nls/ClassicalText.h"
#include "nls/ScriptMap.h"

#include <QtTest>

#include <algorithm>

using namespace testtext;

namespace {

QString toTraditional(const QString& text, nls::Usage usage = nls::Usage::Modern)
{
    const std::u32string in = utf32(text);
    std::u32string out(in.size(), U'\0');
    nls::mapScript(nls::Script::Traditional, in, out.data(), usage);
    return qstring(out);
}

void addSimplifiedTraditionalColumns()
{
    QTest::addColumn<QString>("simplified");
    QTest::addColumn<QString>("traditional");
}

void row(const char* name, const char* simplified, const char* traditional)
{
    QTest::newRow(name) << QString::fromUtf8(simplified) << QString::fromUtf8(traditional);
}

} // namespace

class ScriptMapContextTest : public QObject {
    Q_OBJECT

private slots:
    void contextDecides_data();
    void contextDecides();
    void classicalUsageDecides_data();
    void classicalUsageDecides();
    void classicalUsageKeepsTheDictionarysForm_data();
    void classicalUsageKeepsTheDictionarysForm();
    void readsClassical_data();
    void readsClassical();
    void learntPairsOnlyChooseAmongForms();
    void charactersWithOneFormKeepIt();
};

void ScriptMapContextTest::contextDecides_data()
{
    addSimplifiedTraditionalColumns();
    // The verse writes 箇, 巖, 髮, 併 beside these neighbours; modern text does not.
    row("两个", "两个男人手拉手", "兩個男人手拉手");
    row("个人", "个人电脑", "個人電腦");
    row("岩石", "岩石", "岩石");
    row("发青", "脸色发青", "臉色發青");
    row("开发人员", "开发人员", "開發人員");
    row("放松", "放松一笑", "放鬆一笑");
    // 合并|不 and 合|并不 cost the same: 合併 is the commoner traditional word.
    row("合并不", "无法合并不兼容的格式", "無法合併不兼容的格式");
    row("并不", "这个文件并不存在", "這個文件並不存在");
    for (const ModernSentence& s : kModernSentences)
        row(s.name, s.simplified, s.traditional);
    // Phrases win.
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

void ScriptMapContextTest::classicalUsageDecides_data()
{
    addSimplifiedTraditionalColumns();
    // Held-out Song poems, each with a form that modern usage gets wrong.
    row("云 says", "异乡虽云乐，不如反故岑。", "異鄉雖云樂，不如反故岑。");
    row("谁云", "君自平生多与点，谁云一语始知然。", "君自平生多與點，誰云一語始知然。");
    row("余 I, a line's start", "余亦存丘壑，相期作耦耕。", "余亦存丘壑，相期作耦耕。");
    row("饥 hungry", "饥鹤啄梅花，风吹酒波起。", "饑鶴啄梅花，風吹酒波起。");
    row("系 tie", "撞著问津人，万劫系驴橛。", "撞著問津人，萬劫繫驢橛。");
    row("干 dry after 油", "寒具油干火已新，流觞水暖酒初醺。", "寒具油乾火已新，流觴水暖酒初醺。");
    row("钟 after 暮", "吟罢凭栏久，遥天起暮钟。", "吟罷憑欄久，遙天起暮鐘。");
    row("占 possess", "纤纤圆实占芳春，得自侯门胜楚珍。", "纖纖圓實占芳春，得自侯門勝楚珍。");
    row("a name's rare form is not verse's", "澄江静如练", "澄江靜如練");
    row("咨 sigh", "凛凛羞侠气，悠悠但咨嗟。", "凜凜羞俠氣，悠悠但咨嗟。");
    row("余 I", "伊余本好道，执善长虑失。", "伊余本好道，執善長慮失。");
    row("一个 in verse", "汉包六合网英豪，一个冥鸿惜羽毛。", "漢包六合網英豪，一箇冥鴻惜羽毛。");
    row("干 dry", "胶睫干眵缀，黏髭冷涕悬。", "膠睫乾眵綴，黏髭冷涕懸。");
    row("弦 string", "长吁思往事，多感听哀弦。", "長吁思往事，多感聽哀絃。");
    row("饥 famine", "寒来烧枯杉，饥食大紫芋。", "寒來燒枯杉，饑食大紫芋。");
    row("寡欲", "静者贵寡欲，贪夫常患贫。", "靜者貴寡欲，貪夫常患貧。");
    row("斗 the Dipper", "在昔埋酆城，精光射斗牛。", "在昔埋酆城，精光射斗牛。");
    row("优游", "此去优游益吟咏，枝江集外别成编。", "此去優游益吟詠，枝江集外別成編。");
    row("叹", "近叹非辜者，还称被谴臻。", "近歎非辜者，還稱被譴臻。");
    row("单于", "一朝随汉使，远嫁单于国。", "一朝隨漢使，遠嫁單于國。");
    row("取舍", "取舍各异辙，义利难两驰。", "取舍各異轍，義利難兩馳。");
    row("修筠", "史君帘阁对修筠，起看名园雨后春。", "史君簾閣對脩筠，起看名園雨後春。");
    // Prose: a quotation follows a word of saying.
    row("云 before a quotation", "孔子云：“学而时习之。”", "孔子云：“學而時習之。”");
    row("古人云", "古人云：“读书百遍，其义自见。”", "古人云：“讀書百遍，其義自見。”");
    // The pronoun at a sentence's start: the text's, or after a full stop.
    row("余 I, a text's start", "余闻之也久。", "余聞之也久。");
    row("余 I, after a full stop", "客喜而笑。余曰：“善。”", "客喜而笑。余曰：“善。”");
    // Verse writes 餘自 more often, but mostly inside its lines.
    row("余 I, a sentence's start before 自", "余自齐安舟行", "余自齊安舟行");
}

// Each row reads otherwise in modern usage: classical usage decides it.
void ScriptMapContextTest::classicalUsageDecides()
{
    QFETCH(QString, simplified);
    QFETCH(QString, traditional);
    QCOMPARE(toTraditional(simplified, nls::Usage::Classical), traditional);
    QVERIFY(toTraditional(simplified) != traditional);
}

void ScriptMapContextTest::classicalUsageKeepsTheDictionarysForm_data()
{
    addSimplifiedTraditionalColumns();
    // Verse writes 薑 a little more often than 姜, and knows neither 武姜 nor 武薑.
    row("姜 a name", "曰武姜", "曰武姜");
}

// Where verse's evidence is weak, what the dictionary and modern usage agree on stays.
void ScriptMapContextTest::classicalUsageKeepsTheDictionarysForm()
{
    QFETCH(QString, simplified);
    QFETCH(QString, traditional);
    QCOMPARE(toTraditional(simplified, nls::Usage::Classical), traditional);
    QCOMPARE(toTraditional(simplified), traditional);
}

void ScriptMapContextTest::readsClassical_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("classical");
    auto row = [](const char* name, const char* text, bool classical) {
        QTest::newRow(name) << QString::fromUtf8(text) << classical;
    };
    row("a verse couplet", "一梦几回到，片心长此闲。", true);
    row("verse lines", "岁寒弗改怜高柏，舒卷无机爱白云。青云身未上，白发头已多。", true);
    row("classical prose", "余独爱莲之出淤泥而不染，濯清涟而不妖。", true);
    // Narrative and argument prose write few of verse's words.
    row("classical narrative prose", "卫庄公娶于齐东宫得臣之妹，曰庄姜。美而无子，卫人所为赋《硕人》也。", true);
    row("classical argument prose", "石碏谏曰：臣闻爱子，教之以义方，弗纳于邪。骄奢淫泆，所自邪也。", true);
    row("verse that argues", "易其言则害智，用其智则害明。", true);
    row("modern prose", "无法合并不兼容的文件，请检查设置后重试。", false);
    row("a modern sentence with digits", "每行最多80个字符，共 %d 个字段", false);
    row("a modern technical paragraph",
        "如果指定了该选项，程序将在退出之前把所有缓冲的数据写入磁盘。默认的超时是30秒，单位可以是秒或毫秒。", false);
    row("a list of words", "径自 径流 径取 径行", false);
    row("a list parted by enumeration commas", "杏干、荔枝干、桂圆干", false);
    row("modern speech", "我们今天下午去公园玩了一会儿，然后回家吃饭。", false);
    row("a verse line too short to tell", "白发三千丈", false);
    row("one word", "闲", false);
    row("no Han characters", "The quick brown fox", false);
    row("empty", "", false);
}

void ScriptMapContextTest::readsClassical()
{
    QFETCH(QString, text);
    QFETCH(bool, classical);
    QCOMPARE(nls::readsClassical(utf32(text)), classical);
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
    QVERIFY(directionModel(nls::Script::Traditional).formAfter.size() > 100);
}

// Beside every neighbour the model learnt a context for, or verse weighs a
// character by, a character with one form still takes that form.
void ScriptMapContextTest::charactersWithOneFormKeepIt()
{
    auto check = [](nls::Script target, nls::Usage usage, const std::vector<std::u32string>& pairs) {
        const auto& m = directionModel(target);
        for (const std::u32string& pair : pairs) {
            std::u32string out(2, U'\0');
            nls::mapScript(target, pair, out.data(), usage);
            for (std::size_t i = 0; i < 2; ++i)
                if (!m.ambiguous(pair[i]) && out[i] != m.defaultForm(pair[i]))
                    return qstring(pair) + " -> " + qstring(out);
        }
        return QString();
    };
    for (nls::Script target : {nls::Script::Traditional, nls::Script::Simplified})
        QCOMPARE(check(target, nls::Usage::Modern, contextPairs(directionModel(target))), QString());
    std::vector<std::u32string> weighedPairs;
    for (const auto* shifts : {&classicalModel().after, &classicalModel().before})
        for (const auto& [pair, weights] : *shifts)
            weighedPairs.push_back({static_cast<char32_t>(pair >> 32), static_cast<char32_t>(pair & 0xFFFFFFFF)});
    QVERIFY(weighedPairs.size() > 20000);
    QCOMPARE(check(nls::Script::Traditional, nls::Usage::Classical, weighedPairs), QString());
}

QTEST_APPLESS_MAIN(ScriptMapContextTest)
#include "scriptmap_context.moc"
