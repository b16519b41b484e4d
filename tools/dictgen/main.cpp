// tamsel-dictgen OPENCC_DIR CORPUS_PAIRS OUTPUT.cpp
// Compiles OpenCC's dictionary text, and the pair counts of running
// traditional text, into the script-mapping tables.
#include "CodePageOracle.h"
#include "ScriptModel.h"
#include "TableWriter.h"

#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: tamsel-dictgen OPENCC_DIR CORPUS_PAIRS OUTPUT.cpp\n";
        return 2;
    }
    try {
        const dictgen::CodePageOracle pages;
        const dictgen::ScriptModel model = dictgen::buildScriptModel(argv[1], argv[2], pages);
        std::ofstream out(argv[3]);
        dictgen::writeScriptTables(out, model);
        out.close();
        if (!out) {
            std::cerr << "tamsel-dictgen: cannot write " << argv[3] << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "tamsel-dictgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
