// tamsel-dictgen OPENCC_DIR CORPUS_PAIRS CORPUS_CHARACTERS PROSE_CHARACTERS OUTPUT.cpp
// Compiles OpenCC's dictionary text, and the pair and character counts of
// classical traditional text and the character counts of its prose, into the
// script-mapping tables.
#include "ClassicalModel.h"
#include "CodePageOracle.h"
#include "ScriptModel.h"
#include "TableWriter.h"

#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::cerr << "usage: tamsel-dictgen OPENCC_DIR CORPUS_PAIRS CORPUS_CHARACTERS PROSE_CHARACTERS OUTPUT.cpp\n";
        return 2;
    }
    try {
        const dictgen::CodePageOracle pages;
        const dictgen::ScriptModel model = dictgen::buildScriptModel(argv[1], pages);
        const dictgen::CorpusPairs characters = dictgen::readCorpusCharacters(argv[3]);
        const dictgen::Lexicon lexicon = dictgen::readIcuLexicon();
        dictgen::ClassicalModel classical
            = dictgen::buildClassicalModel(model, dictgen::readCorpusPairs(argv[2]), characters, lexicon);
        classical.proseReadingWeights
            = dictgen::proseReadingWeights(model, characters, dictgen::readCorpusCharacters(argv[4]), lexicon);
        std::ofstream out(argv[5]);
        dictgen::writeScriptTables(out, model, classical);
        out.close();
        if (!out) {
            std::cerr << "tamsel-dictgen: cannot write " << argv[5] << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "tamsel-dictgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
