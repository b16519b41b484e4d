// tamsel-dictgen OPENCC_DIR CORPUS_PAIRS CORPUS_CHARACTERS OUTPUT.cpp
// Compiles OpenCC's dictionary text, and the pair and character counts of
// classical traditional text, into the script-mapping tables.
#include "ClassicalModel.h"
#include "CodePageOracle.h"
#include "ScriptModel.h"
#include "TableWriter.h"

#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: tamsel-dictgen OPENCC_DIR CORPUS_PAIRS CORPUS_CHARACTERS OUTPUT.cpp\n";
        return 2;
    }
    try {
        const dictgen::CodePageOracle pages;
        const dictgen::ScriptModel model = dictgen::buildScriptModel(argv[1], pages);
        const dictgen::ClassicalModel classical = dictgen::buildClassicalModel(
            model, dictgen::readCorpusPairs(argv[2]), dictgen::readCorpusCharacters(argv[3]), dictgen::readIcuLexicon());
        std::ofstream out(argv[4]);
        dictgen::writeScriptTables(out, model, classical);
        out.close();
        if (!out) {
            std::cerr << "tamsel-dictgen: cannot write " << argv[4] << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "tamsel-dictgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
