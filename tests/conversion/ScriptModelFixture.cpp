#include "ScriptModelFixture.h"

#include <QTest>

namespace testtext {

const dictgen::ScriptModel& scriptModel()
{
    static const dictgen::CodePageOracle pages;
    static const dictgen::ScriptModel model = dictgen::buildScriptModel(TAMSEL_OPENCC_DIR, TAMSEL_CORPUS_PAIRS, pages);
    return model;
}

const dictgen::DirectionModel& directionModel(nls::Script target)
{
    return target == nls::Script::Traditional ? scriptModel().toTraditional : scriptModel().toSimplified;
}

void addScriptDirections()
{
    QTest::addColumn<nls::Script>("target");
    QTest::newRow("to traditional") << nls::Script::Traditional;
    QTest::newRow("to simplified") << nls::Script::Simplified;
}

} // namespace testtext
