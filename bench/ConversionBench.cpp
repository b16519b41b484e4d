// The four conversions of the library on the corpus in GBK and BIG5, and
// OpenCC converting the same prose in UTF-8.
#include "ConversionBench.h"

#include "CH_Functions.h"
#include "ConversionThroughput.h"

#include <opencc/SimpleConverter.hpp>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>

namespace {

using Conversion = std::string (*)(std::string);

void runOurs(benchmark::State& state, Conversion convert, const std::string& input, std::size_t characters)
{
    for (auto _ : state) {
        // The conversions take their text by value; the copy is the caller's.
        state.PauseTiming();
        std::string text = input;
        state.ResumeTiming();
        std::string result = convert(std::move(text));
        benchmark::DoNotOptimize(result.data());
    }
    reportThroughput(state, input.size(), characters);
}

void runOpenCC(benchmark::State& state, const std::string& config, const Prose& prose)
{
    const opencc::SimpleConverter converter(config);
    for (auto _ : state) {
        std::string result = converter.Convert(prose.utf8);
        benchmark::DoNotOptimize(result.data());
    }
    reportThroughput(state, prose.utf8.size(), prose.text.size());
}

void registerOurs(const char* name, Conversion convert, const std::string& input, const Prose& prose)
{
    benchmark::RegisterBenchmark(name, runOurs, convert, std::cref(input), prose.text.size())->Unit(benchmark::kMillisecond);
}

void registerOpenCC(const char* name, const std::string& config, const Prose& prose)
{
    benchmark::RegisterBenchmark(name, runOpenCC, config, std::cref(prose))->Unit(benchmark::kMillisecond);
}

} // namespace

void registerConversionBenchmarks(const ConversionCorpus& corpus)
{
    const std::string configs = "/usr/share/opencc/";
    registerOurs("SimplifiedToTraditional/tamsel_gbk", CH_Functions::SimplifiedToTraditional, corpus.simplifiedGbk, corpus.simplified);
    registerOurs("SimplifiedToBig5/tamsel_gbk_to_big5", CH_Functions::SimplifiedToBig5, corpus.simplifiedGbk, corpus.simplified);
    registerOpenCC("SimplifiedToTraditional/opencc_s2tw_utf8", configs + "s2tw.json", corpus.simplified);
    registerOurs("TraditionalToSimplified/tamsel_gbk", CH_Functions::TraditionalToSimplified, corpus.traditionalGbk, corpus.traditional);
    registerOurs("Big5ToSimplified/tamsel_big5_to_gbk", CH_Functions::Big5ToSimplified, corpus.traditionalBig5, corpus.traditional);
    registerOpenCC("TraditionalToSimplified/opencc_tw2s_utf8", configs + "tw2s.json", corpus.traditional);
}
