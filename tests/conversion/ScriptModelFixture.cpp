#include "ScriptModelFixture.h"

#include <QTest>

#include <algorithm>

namespace testtext {

const dictgen::ScriptModel& scriptModel()
{
    static const dictgen::CodePageOracle pages;
    static const dictgen::ScriptModel model = dictgen::buildScriptModel(TAMSEL_OPENCC_DIR, pages);
    return model;
}

const dictgen::ClassicalModel& classicalModel()
{
    static const dictgen::ClassicalModel model
        = dictgen::buildClassicalModel(scriptModel(), dictgen::readCorpusPairs(TAMSEL_CORPUS_PAIRS),
                                       dictgen::readCorpusCharacters(TAMSEL_CORPUS_CHARACTERS), dictgen::readIcuLexicon());
    return model;
}

const dictgen::DirectionModel& directionModel(nls::Script target)
{
    return target == nls::Script::Traditional ? scriptModel().toTraditional : scriptModel().toSimplified;
}

std::vector<std::u32string> contextPairs(const dictgen::DirectionModel& model)
{
    std::vector<std::u32string> pairs;
    for (const auto* context : {&model.formAfter, &model.formBefore})
        for (const auto& [pair, form] : *context)
            pairs.push_back({static_cast<char32_t>(pair >> 32), static_cast<char32_t>(pair & 0xFFFFFFFF)});
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

void addScriptDirections()
{
    QTest::addColumn<nls::Script>("target");
    QTest::newRow("to traditional") << nls::Script::Traditional;
    QTest::newRow("to simplified") << nls::Script::Simplified;
}

} // namespace testtext
