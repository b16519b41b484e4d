// Whole-table checks of the compiled script mapping: what it can produce is
// always a form of the character it came from, always something code page 936
// carries, and towards traditional something BIG5 carries whenever the
// character has such a form at all.
#include "ChineseText.h"
#include "ScriptModelFixture.h"
#include "nls/CodePage.h"
#include "nls/ScriptMap.h"

#include <QtTest>

#include <string>

using namespace testtext;
using namespace std::string_literals;

namespace {

// Wraps each code point in a one-character UTF-32 string so that a failure message shows both
// characters as text, joined by an arrow.
QString describe(char32_t from, char32_t to)
{
    return qstring(std::u32string{from}) + " -> " + qstring(std::u32string{to});
}

// Judges one mapped character against the direction model, then against code page 936, and
// optionally prefers BIG5 forms. Checks are applied in that order, and the first one that fails
// gives the reason.
class FormChecker {
public:
    FormChecker(const dictgen::DirectionModel& m, bool big5WhenPossible)
        : m_(m)
        , big5WhenPossible_(big5WhenPossible)
    {
    }

    // Empty when `to` is an acceptable output for `from`, else the reason.
    QString check(char32_t from, char32_t to) const
    {
        // A character left unchanged passes whatever the model holds, so characters without an
        // entry, such as ASCII, never fail here.
        if (to == from)
            return {};
        const auto it = m_.forms.find(from);
        if (it == m_.forms.end() || std::find(it->second.begin(), it->second.end(), to) == it->second.end())
            return describe(from, to) + " is not one of its forms";
        if (!nls::holds(nls::CodePage::Gbk, to))
            return describe(from, to) + " is not in code page 936";
        // The BIG5 rule rejects an output only when some listed form is in BIG5. For example, with
        // forms {A, B} and only B in BIG5, output A fails and B passes. If no form is in BIG5, any
        // GBK form passes.
        if (big5WhenPossible_ && !nls::holds(nls::CodePage::Big5, to)
            && std::any_of(it->second.begin(), it->second.end(), [](char32_t f) { return nls::holds(nls::CodePage::Big5, f); }))
            return describe(from, to) + " is not in BIG5 though another form is";
        return {};
    }

private:
    // Held by reference, so the model must outlive the checker.
    const dictgen::DirectionModel& m_;
    bool big5WhenPossible_;
};

} // namespace

class ScriptMapTablesTest : public QObject {
    Q_OBJECT

private slots:
    void everyCharacterTakesAnAcceptableForm_data() { addScriptDirections(); }
    void everyCharacterTakesAnAcceptableForm();
    void everyPhraseGivesAcceptableForms_data() { addScriptDirections(); }
    void everyPhraseGivesAcceptableForms();
    void charactersWithoutCounterpartStay();
};

void ScriptMapTablesTest::everyCharacterTakesAnAcceptableForm()
{
    QFETCH(nls::Script, target);
    const bool toTraditional = target == nls::Script::Traditional;
    const FormChecker checker(directionModel(target), toTraditional);
    int changed = 0;
    // Covers every code point below 0x30000 and skips surrogates. Each character is mapped alone,
    // with no neighbours to form a phrase with.
    for (char32_t c = 0; c < 0x30000; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue;
        char32_t out = 0;
        nls::mapScript(target, std::u32string_view(&c, 1), &out);
        // The count bounds the test from below, so a table that returned every character unchanged
        // could not pass.
        changed += out != c;
        const QString problem = checker.check(c, out);
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
    }
    QVERIFY(changed > 2500);
}

void ScriptMapTablesTest::everyPhraseGivesAcceptableForms()
{
    QFETCH(nls::Script, target);
    const bool toTraditional = target == nls::Script::Traditional;
    const auto& m = directionModel(target);
    const FormChecker checker(m, toTraditional);
    // Maps each phrase key as a whole, which checks the phrase-level choices. The output has one
    // character for each character in.
    for (const auto& [key, value] : m.phrases) {
        std::u32string out(key.size(), U'\0');
        nls::mapScript(target, key, out.data());
        for (std::size_t i = 0; i < key.size(); ++i) {
            const QString problem = checker.check(key[i], out[i]);
            if (!problem.isEmpty())
                QFAIL(qPrintable(qstring(key) + ": " + problem));
        }
    }
}

void ScriptMapTablesTest::charactersWithoutCounterpartStay()
{
    // A std::u32string literal, so that the text goes on past its zero.
    const std::u32string text = U"ABC abc 123 \r\n\t\0，。！？中文人口大小😀𠀀éЖ€"s;
    // Confirms that the characters after the embedded zero survived.
    QVERIFY(text.ends_with(U"😀𠀀éЖ€"));
    for (auto target : {nls::Script::Traditional, nls::Script::Simplified}) {
        // Both directions must return the text unchanged.
        std::u32string out(text.size(), U'\0');
        nls::mapScript(target, text, out.data());
        QCOMPARE(qstring(out), qstring(text));
    }
}

QTEST_APPLESS_MAIN(ScriptMapTablesTest)
#include "scriptmap_tables.moc"
