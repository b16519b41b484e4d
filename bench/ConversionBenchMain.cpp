// conversion_bench [benchmark flags] [corpus folder]
// The corpus folder defaults to $TAMSEL_CORPUS_DIR; bench/make-corpus.sh makes it.
#include "ConversionBench.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

std::string megabytes(std::size_t bytes)
{
    return std::to_string(bytes / 1'000'000) + " MB";
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const char* fromEnvironment = std::getenv("TAMSEL_CORPUS_DIR");
    if (argc > 2 || (argc < 2 && fromEnvironment == nullptr)) {
        std::cerr << "usage: " << argv[0] << " [benchmark flags] corpus-folder (or set TAMSEL_CORPUS_DIR)\n";
        return 2;
    }
    ConversionCorpus corpus;
    try {
        corpus = loadConversionCorpus(argc == 2 ? argv[1] : fromEnvironment);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    benchmark::AddCustomContext("simplified", megabytes(corpus.simplified.utf8.size()) + " UTF-8, " + megabytes(corpus.simplifiedGbk.size())
                                                  + " GBK, " + std::to_string(corpus.simplified.text.size()) + " characters");
    benchmark::AddCustomContext("traditional", megabytes(corpus.traditional.utf8.size()) + " UTF-8, " + megabytes(corpus.traditionalGbk.size())
                                                   + " GBK, " + megabytes(corpus.traditionalBig5.size()) + " BIG5, "
                                                   + std::to_string(corpus.traditional.text.size()) + " characters");
    std::vector<Comparison> comparisons = registerConversionBenchmarks(corpus);
    registerScriptMapBenchmarks(corpus);
    const std::vector<Comparison> usages = registerUsageBenchmarks(corpus);
    comparisons.insert(comparisons.end(), usages.begin(), usages.end());
    const std::vector<Comparison> codePages = registerCodePageBenchmarks(corpus);
    comparisons.insert(comparisons.end(), codePages.begin(), codePages.end());
    ConversionSummaryReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                             : benchmark::ConsoleReporter::OO_None,
                                       std::move(comparisons));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
